/*
 * Lists payable instalments chosen by unit, account, supplier, status and up to three date ranges,
 * sorted for the chosen page break. The constructor builds the form and loads its lists from the
 * billing broker; selecao() reads the form into a plain struct, consultaDasDuplicatas() turns that
 * into SQL, and MontaRelatorio() runs it and copies the rows into the structure the layout takes.
 * An empty text or a null date in the struct means no condition, and the form and the SQL builder
 * both depend on that convention. One installation flag, fixed at construction, alters the initial
 * ticks, the rows kept and the layout.
 */
#include "finance/reports/DuplicatasPagar.h"
#include "platform/ui/DateEdit.h"

#include "finance/Instalacao.h"
#include "finance/accounts/Comum.h"
#include "finance/reports/ConsultasDosRelatorios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/ReloadingComboBox.h"
#include "platform/ui/MessageSink.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/Config.h"

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::finance::relatorios {

using namespace cv::finance::contas::comum;

namespace {

// Captions and columns are parallel arrays: entry i of quebrasDP sorts by entry i of
// colunasDaQuebraDP, and the index is also cast to QuebraDasDuplicatas. Adding or moving an entry
// means changing both arrays, the enum and the clamp in selecao() together.
const char *const quebrasDP[] = {"DATA DA COMPRA", "VENCIMENTO", "LIQUIDAÇÃO", "FORNECEDOR", "TIPO DE CONTA"};
const char *const colunasDaQuebraDP[] = {"CtaPag.DataDaCompra", "CtaPagDup.Vencimento", "CtaPagDup.DataDaLiquidacao", "Cli.RazaoSocial",
                                         "CtaPag.TipoDeConta"};
const char *const ordensDP[] = {"DATA DA COMPRA", "LIQUIDAÇÃO", "FORNECEDOR", "TIPO DE CONTA"};
// Each column starts with a comma because it is glued straight after the break's column. Break 2
// with order 2 gives "CtaPagDup.DataDaLiquidacao,CtaPag.Diversos". FORNECEDOR sorts by Diversos
// here, while the break of the same caption uses the supplier's RazaoSocial.
const char *const colunasDaOrdemDP[] = {",CtaPag.DataDaCompra", ",CtaPagDup.DataDaLiquidacao", ",CtaPag.Diversos", ",CtaPag.TipoDeConta"};

// Adds up to two conditions, one for each valid date, so a range may be open at either end. The
// parameter names come from the prefix: "Vencimento" gives :VencimentoInicio and :VencimentoFim,
// and prefixes must therefore differ between the ranges of one statement. In SQL a null column
// fails both comparisons, so bounding the settlement date also drops instalments that have none.
void periodoDP(QStringList &w, data::Params &p, const char *coluna, const char *nome, const QDate &inicio, const QDate &fim)
{
    const QString c = QLatin1String(coluna), n = QLatin1String(nome);
    if (inicio.isValid()) {
        w << c + QStringLiteral(" >= :") + n + QStringLiteral("Inicio");
        p << data::Param{n + QStringLiteral("Inicio"), QDateTime(inicio, QTime(0, 0)), data::FieldType::DateTime};
    }
    if (fim.isValid()) {
        w << c + QStringLiteral(" <= :") + n + QStringLiteral("Fim");
        // The upper bound is the last second of the day, which keeps rows stamped with a time
        // during that day; midnight would cut them off.
        p << data::Param{n + QStringLiteral("Fim"), QDateTime(fim, QTime(23, 59, 59)), data::FieldType::DateTime};
    }
}

} // namespace

// Conditions gather in a list and are joined with And at the end, so it does not matter which one
// comes first, and no Where is written when the list is empty. The order is clamped here but the
// break is not: a caller other than selecao() must pass a break within the table of five.
ConsultaDoRelatorio consultaDasDuplicatas(const SelecaoDasDuplicatas &s)
{
    ConsultaDoRelatorio c;
    QStringList w;
    // Appends a condition and its parameter together or neither of them. The name passed must
    // equal the placeholder inside the condition text, and values travel as parameters instead of
    // being written into the SQL.
    const auto texto = [&](const QString &v, const char *condicao, const char *nome) {
        if (v.isEmpty())
            return;
        w << QLatin1String(condicao);
        c.params << data::Param{QLatin1String(nome), v, data::FieldType::String};
    };
    texto(s.filial, "CtaPag.FilialLancamento = :FilialLancamento", "FilialLancamento");
    texto(s.conta, "CtaPag.Conta = :Conta", "Conta");
    periodoDP(w, c.params, "CtaPag.DataDaCompra", "Compra", s.compraInicio, s.compraFim);
    periodoDP(w, c.params, "CtaPagDup.Vencimento", "Vencimento", s.vencimentoInicio, s.vencimentoFim);
    periodoDP(w, c.params, "CtaPagDup.DataDaLiquidacao", "Liquidacao", s.liquidacaoInicio, s.liquidacaoFim);
    texto(s.situacao, "CtaPagDup.SituacaoDaDuplicata = :SituacaoDaDuplicata", "SituacaoDaDuplicata");
    texto(s.tipoDeConta, "CtaPag.TipoDeConta = :TipoDeConta", "TipoDeConta");
    texto(s.fornecedor, "(CtaPag.Fornecedor = :Fornecedor)", "Fornecedor");
    // The Where and Order By parts are attached directly to this text, so it must end at a point
    // where either may follow.
    c.sql = QLatin1String(consultas::DuplicatasPagar);
    if (!w.isEmpty())
        c.sql += QStringLiteral("Where ") + w.join(QStringLiteral(" And "));
    // the instalment's own key last, so its postings stay together
    c.sql += QStringLiteral("  Order By   ") + QLatin1String(colunasDaQuebraDP[int(s.quebra)])
             + QLatin1String(colunasDaOrdemDP[qBound(0, s.ordem, 3)])
             + QStringLiteral(", CtaPag.FilialLancamento, CtaPag.Controle, CtaPagDup.Ordem, CtaPagDupCC.Sequencia");
    return c;
}

// The broker and the installation flag are set in the initialiser list because the body needs
// both: the lists read through the broker, and the flag decides an initial tick. Order matters
// further down as well: initial values come before the signals are connected, and the lists are
// loaded after both.
TForm_DuplicatasPagar::TForm_DuplicatasPagar(remote::ConnectionBroker *faturamento, QWidget *parent)
    : TelaDeRelatorio(QStringLiteral("Form_DuplicatasPagar"), u8("Relatório de Duplicatas a Pagar"),
                      shell::BarraDoRelatorio::doTopo(QStringLiteral("Imprimir"), true, u8("Imprimir Relatório")), parent),
      m_faturamento(ou(faturamento, shell::dmConexao().ConnectionBroker_Faturamento)),
      m_cabrunel(instalacao::duplicatasPagarDaCabrunel(shell::Config()))
{
    resize(640, 420);
    QBoxLayout *lay = raiz();
    auto *g = new QGridLayout;
    int linha = 0;
    // Every helper that places widgets shares the row counter, so the order of the calls below is
    // the order of the rows on screen.
    const auto poe = [&](QComboBox *c, const char *rotulo) {
        g->addWidget(new QLabel(u8(rotulo), this), linha, 0);
        g->addWidget(c, linha++, 1, 1, 3);
    };
    const auto lista = [&](QComboBox *&c, const char *nome, const char *rotulo) {
        c = nomeado(new QComboBox(this), nome);
        poe(c, rotulo);
    };
    // a list of the database: its first entry, then what `sql` returns
    const auto daBase = [&](ui::ReloadingComboBox *&c, const char *nome, const char *rotulo, const char *primeira, const char *sql,
                            std::function<QString(const data::ClientDataSet &, int)> item) {
        // The filler may run again on a later reload, after this constructor has returned, so it
        // captures its arguments by value. The two char pointers must therefore point to text that
        // lives as long as the program, as literals do. The fixed first entry goes in before the
        // query, so the list still offers it when the read fails.
        c = new ui::ReloadingComboBox(nome, this, [this, primeira, sql, item](QComboBox *l) {
            l->addItem(u8(primeira));
            protegido([&] {
                data::ClientDataSet ds;
                preparaConsulta(ds, m_faturamento, {QLatin1String(sql), {}});
                ds.open();
                for (int i = 0; i < ds.recordCount(); ++i)
                    l->addItem(item(ds, i));
            });
        });
        poe(c, rotulo);
    };
    const auto campo = [](const data::ClientDataSet &ds, int i, const char *nome) {
        return ds.valueAt(i, ds.fieldByName(QLatin1String(nome))).toString().trimmed();
    };
    // Builds one row of a date range: two ticks with a date beside each, returned through the
    // references. A date counts in the report when its tick is set.
    const auto par = [&](QCheckBox *&ci, QDateEdit *&di, QCheckBox *&cf, QDateEdit *&df, const char *ni, const char *nf, const char *ri,
                         const char *rf) {
        ci = nomeado(new QCheckBox(u8(ri), this), ni);
        cf = nomeado(new QCheckBox(u8(rf), this), nf);
        di = new cv::ui::DateEdit(this);
        df = new cv::ui::DateEdit(this);
        // The date's object name is derived from its tick's: "CheckBox_CompraInicial" gives
        // "DateEdit_CompraInicial". A tick named without "CheckBox" would leave both widgets with
        // the same name.
        di->setObjectName(QString::fromLatin1(ni).replace(QStringLiteral("CheckBox"), QStringLiteral("DateEdit")));
        df->setObjectName(QString::fromLatin1(nf).replace(QStringLiteral("CheckBox"), QStringLiteral("DateEdit")));
        for (QDateEdit *e : {di, df}) {
            e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
            e->setCalendarPopup(true);
        }
        g->addWidget(ci, linha, 0);
        g->addWidget(di, linha, 1);
        g->addWidget(cf, linha, 2);
        g->addWidget(df, linha++, 3);
    };
    // The entry starts with the unit code, as in "01- SPO", and selecao() takes its first two
    // characters; changing this format means changing that cut.
    daBase(ComboBox_Filial, "ComboBox_Filial", "Filial", "TODAS AS FILIAIS", consultas::DuplicatasFiliais,
           [campo](const data::ClientDataSet &ds, int i) { return campo(ds, i, "Filial") + QStringLiteral("- ") + campo(ds, i, "Sigla"); });
    // The account's Id must be four characters for selecao() to cut it back out, and the " - "
    // separator is searched for again when the heading is built.
    daBase(ComboBox_Plano, "ComboBox_Plano", "Plano de Contas", "TODOS OS PLANOS DE CONTAS", consultas::DuplicatasPlanos,
           [campo](const data::ClientDataSet &ds, int i) { return campo(ds, i, "Id") + QStringLiteral(" - ") + campo(ds, i, "Descricao"); });
    par(CheckBox_CompraInicial, DateEdit_CompraInicial, CheckBox_CompraFinal, DateEdit_CompraFinal, "CheckBox_CompraInicial",
        "CheckBox_CompraFinal", "Data da Compra Inicial", "Data da Compra Final");
    par(CheckBox_VencimentoInicial, DateEdit_VencimentoInicial, CheckBox_VencimentoFinal, DateEdit_VencimentoFinal,
        "CheckBox_VencimentoInicial", "CheckBox_VencimentoFinal", "Vencimento Inicial", "Vencimento Final");
    par(CheckBox_LiquidacaoInicial, DateEdit_LiquidacaoInicial, CheckBox_LiquidacaoFinal, DateEdit_LiquidacaoFinal,
        "CheckBox_LiquidacaoInicial", "CheckBox_LiquidacaoFinal", "Liquidação Inicial", "Liquidação Final");
    daBase(ComboBox_Situacao, "ComboBox_Situacao", "Situação Duplicata", "TODAS AS SITUACOES", consultas::DuplicatasSituacoes,
           [campo](const data::ClientDataSet &ds, int i) { return campo(ds, i, "SituacaoDaDuplicata"); });
    ComboBox_Situacao->setEntryAfterReload(1);
    daBase(ComboBox_TipoDeConta, "ComboBox_TipoDeConta", "Tipo de Conta", "TODOS OS TIPOS DE CONTA", consultas::DuplicatasTipos,
           [campo](const data::ClientDataSet &ds, int i) { return campo(ds, i, "TipoDeConta"); });
    lista(ComboBox_Quebra, "ComboBox_Quebra", "Quebra de Página");
    lista(ComboBox_Ordem, "ComboBox_Ordem", "Ordem de Saída");
    CheckBox_Todos = nomeado(new QCheckBox(QStringLiteral("Todos"), this), "CheckBox_Todos");
    Edit_Cnpj = nomeado(new ui::MaskEdit(this), "Edit_Cnpj");
    Edit_Cnpj->setCnpjCpf(true);
    // Lets eventFilter() see the field gaining focus, which is where the mask is put on.
    Edit_Cnpj->installEventFilter(this);
    SpeedButton_Fornecedor = nomeado(new QPushButton(QStringLiteral("..."), this), "SpeedButton_Fornecedor");
    Label_RazaoSocial = nomeado(new QLabel(u8("Razão Social"), this), "Label_RazaoSocial");
    Edit_RazaoSocial = nomeado(new QLineEdit(this), "Edit_RazaoSocial");
    Edit_RazaoSocial->setReadOnly(true);
    g->addWidget(new QLabel(QStringLiteral("Fornecedor"), this), linha, 0);
    auto *forn = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{CheckBox_Todos, Edit_Cnpj, SpeedButton_Fornecedor, Label_RazaoSocial})
        forn->addWidget(w);
    forn->addWidget(Edit_RazaoSocial, 1);
    g->addLayout(forn, linha++, 1, 1, 3);
    lista(ComboBox_Filtrar, "ComboBox_Filtrar", "Filtrar por ");
    lay->addLayout(g);
    ProgressBar = nomeado(new QProgressBar(this), "ProgressBar");
    lay->addWidget(ProgressBar);
    lay->addStretch(1);

    for (const char *q : quebrasDP)
        ComboBox_Quebra->addItem(u8(q));
    for (const char *o : ordensDP)
        ComboBox_Ordem->addItem(u8(o));
    // The three entries stand in the order of the widget rows in filtrarPor(), which receives the
    // entry's index.
    for (const char *f : {"DATA COMPRA", "VENCIMENTO COMPRA", "LIQUIDAÇÃO COMPRA"})
        ComboBox_Filtrar->addItem(u8(f));

    const QDate hoje = QDate::currentDate();
    for (QDateEdit *e : {DateEdit_CompraInicial, DateEdit_VencimentoInicial, DateEdit_LiquidacaoInicial})
        e->setDate(hoje.addDays(-30));
    for (QDateEdit *e : {DateEdit_CompraFinal, DateEdit_VencimentoFinal, DateEdit_LiquidacaoFinal})
        e->setDate(hoje);
    // The purchase and settlement rows start disabled, leaving the due date row as the active one.
    // This has to be set by hand: the signal connected below, activated, fires on a user's choice
    // and not on setCurrentIndex().
    for (QWidget *w : std::initializer_list<QWidget *>{CheckBox_CompraInicial, CheckBox_CompraFinal, DateEdit_CompraInicial, DateEdit_CompraFinal,
                                                       CheckBox_LiquidacaoInicial, CheckBox_LiquidacaoFinal, DateEdit_LiquidacaoInicial,
                                                       DateEdit_LiquidacaoFinal})
        w->setEnabled(false);
    // Replaces the thirty days back given to the start dates above, so the due date range opens as
    // today to today. Its start tick follows the installation flag; unticked, the list reaches
    // back without limit.
    DateEdit_VencimentoInicial->setDate(hoje);
    CheckBox_VencimentoInicial->setChecked(m_cabrunel);
    CheckBox_VencimentoFinal->setChecked(true);
    ComboBox_Quebra->setCurrentIndex(2);
    ComboBox_Ordem->setCurrentIndex(2);
    ComboBox_Filtrar->setCurrentIndex(1);
    CheckBox_Todos->setChecked(true);
    // The tick was set before its signal was connected, so the supplier fields are hidden here
    // directly.
    for (QWidget *w : std::initializer_list<QWidget *>{Edit_Cnpj, SpeedButton_Fornecedor, Label_RazaoSocial, Edit_RazaoSocial})
        w->setVisible(false);

    // Kept in a member, so the look-up window can be exchanged for another source of a CNPJ;
    // pesquisaFornecedor() also copes with it being unset.
    consultaFornecedor = [] { return shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consulta Fornecedor")); };
    connect(CheckBox_Todos, &QCheckBox::toggled, this, [this](bool todos) {
        for (QWidget *w : std::initializer_list<QWidget *>{Edit_Cnpj, SpeedButton_Fornecedor, Label_RazaoSocial, Edit_RazaoSocial})
            w->setVisible(!todos);
    });
    connect(ComboBox_Filtrar, qOverload<int>(&QComboBox::activated), this, [this](int i) { filtrarPor(i); });
    connect(Edit_Cnpj, &QLineEdit::editingFinished, this, [this] { saiDoCnpj(); });
    connect(SpeedButton_Fornecedor, &QPushButton::clicked, this, [this] { pesquisaFornecedor(); });
    for (ui::ReloadingComboBox *l : {ComboBox_Filial, ComboBox_Plano, ComboBox_Situacao, ComboBox_TipoDeConta})
        l->reload();
    // A count of one means just "TODAS AS FILIAIS" is there, because no unit was found or the read
    // failed, and there is nothing to choose.
    ComboBox_Filial->setEnabled(ComboBox_Filial->count() > 1);
    protegido([this] {
        // Asked once, when the screen is built. Reports made from this screen carry this server
        // day, while their issue time comes from the workstation's clock.
        m_diaDoServidor = m_faturamento->appServer().call(QStringLiteral("DataDeHoje")).toDate();
    });
}

// Makes one date range the active one. The chosen row is enabled with both ticks set; the other
// two are disabled and unticked, so selecao() gives null dates for them and they add no condition.
// The dates themselves stay as they were.
void TForm_DuplicatasPagar::filtrarPor(int indice)
{
    const std::array<std::array<QWidget *, 4>, 3> pares{{
        {CheckBox_CompraInicial, CheckBox_CompraFinal, DateEdit_CompraInicial, DateEdit_CompraFinal},
        {CheckBox_VencimentoInicial, CheckBox_VencimentoFinal, DateEdit_VencimentoInicial, DateEdit_VencimentoFinal},
        {CheckBox_LiquidacaoInicial, CheckBox_LiquidacaoFinal, DateEdit_LiquidacaoInicial, DateEdit_LiquidacaoFinal},
    }};
    for (std::size_t p = 0; p < pares.size(); ++p)
        for (QWidget *w : pares[p]) {
            w->setEnabled(int(p) == indice);
            // Each row mixes ticks and date fields; the cast yields null for the date fields,
            // which are enabled or disabled but have no tick to set.
            if (auto *c = qobject_cast<QCheckBox *>(w))
                c->setChecked(int(p) == indice);
        }
    // Settlement picks status entry 2, the other two pick entry 1, so the result depends on the
    // order in which the status query returns its rows. The minimum guards a short list: with just
    // the first entry, count is 1 and index 0 is chosen.
    ComboBox_Situacao->setCurrentIndex(qMin(indice == 2 ? 2 : 1, ComboBox_Situacao->count() - 1));
}

bool TForm_DuplicatasPagar::eventFilter(QObject *o, QEvent *e)
{
    // The event is still passed on to the base class, so the field receives its focus as usual
    // after being cleared.
    if (o == Edit_Cnpj && e->type() == QEvent::FocusIn)
        entraNoCnpj();
    return TelaDeRelatorio::eventFilter(o, e);
}

// Runs each time the field gains focus, so entering it starts a new number and discards the
// previous one. The mask is lifted first so that the clearing acts on plain text, then the CNPJ
// mask is put on.
void TForm_DuplicatasPagar::entraNoCnpj()
{
    Edit_Cnpj->setEditMask(QString());
    Edit_Cnpj->clear();
    Edit_Cnpj->setEditMask(QLatin1String(ui::masks::Cnpj));
}

void TForm_DuplicatasPagar::saiDoCnpj()
{
    const ui::EditMask &m = Edit_Cnpj->editMask();
    // With a mask on, the text may hold the mask's own punctuation even when nothing was typed, so
    // the mask decides whether the value is empty; without one, blank text is enough. An empty
    // field sends the user to the look-up button, a filled one on to the unit list.
    if (m.isNull() ? Edit_Cnpj->text().trimmed().isEmpty() : m.isEmpty(Edit_Cnpj->value())) {
        SpeedButton_Fornecedor->setFocus();
        return;
    }
    Edit_Cnpj->finishTyping();
    ComboBox_Filial->setFocus();
}

// A cancelled look-up returns an empty string and leaves the fields as they were. A CNPJ the
// database does not know is still kept, with a blank name beside it.
void TForm_DuplicatasPagar::pesquisaFornecedor()
{
    const QString cnpj = consultaFornecedor ? consultaFornecedor() : QString();
    if (cnpj.isEmpty())
        return;
    protegido([&] {
        data::ClientDataSet ds;
        preparaConsulta(ds, m_faturamento, {QLatin1String(consultas::DuplicatasFornecedor), {data::Param{QStringLiteral("P0"), cnpj}}});
        ds.open();
        // The mask is removed so the number goes in exactly as the look-up returned it.
        Edit_Cnpj->setEditMask(QString());
        Edit_Cnpj->setText(cnpj);
        Edit_RazaoSocial->setText(ds.isEmpty() ? QString() : ds.valueAt(0, ds.fieldByName(QStringLiteral("RazaoSocial"))).toString());
        // Focus goes to the unit list and not to the CNPJ field, because entering that field would
        // wipe the number just set.
        ComboBox_Filial->setFocus();
    });
}

// Entry 0 of the four database lists means no restriction, so its text is not copied and the field
// stays empty. Units and accounts are recovered from the start of the entry, two and four
// characters; status and kind are the whole trimmed entry.
SelecaoDasDuplicatas TForm_DuplicatasPagar::selecao() const
{
    SelecaoDasDuplicatas s;
    if (ComboBox_Filial->currentIndex() > 0)
        s.filial = ComboBox_Filial->currentText().left(2);
    if (ComboBox_Plano->currentIndex() > 0)
        s.conta = ComboBox_Plano->currentText().left(4);
    // An unticked date becomes a null QDate, which periodoDP() skips.
    const auto dia = [](QCheckBox *c, QDateEdit *e) { return c->isChecked() ? e->date() : QDate(); };
    s.compraInicio = dia(CheckBox_CompraInicial, DateEdit_CompraInicial);
    s.compraFim = dia(CheckBox_CompraFinal, DateEdit_CompraFinal);
    s.vencimentoInicio = dia(CheckBox_VencimentoInicial, DateEdit_VencimentoInicial);
    s.vencimentoFim = dia(CheckBox_VencimentoFinal, DateEdit_VencimentoFinal);
    s.liquidacaoInicio = dia(CheckBox_LiquidacaoInicial, DateEdit_LiquidacaoInicial);
    s.liquidacaoFim = dia(CheckBox_LiquidacaoFinal, DateEdit_LiquidacaoFinal);
    if (ComboBox_Situacao->currentIndex() > 0)
        s.situacao = ComboBox_Situacao->currentText().trimmed();
    if (ComboBox_TipoDeConta->currentIndex() > 0)
        s.tipoDeConta = ComboBox_TipoDeConta->currentText().trimmed();
    if (!CheckBox_Todos->isChecked())
        s.fornecedor = Edit_Cnpj->value();
    // An empty selection has index -1 and falls back to the first entry, keeping the index inside
    // the column tables.
    s.quebra = QuebraDasDuplicatas(qBound(0, ComboBox_Quebra->currentIndex(), 4));
    s.ordem = qBound(0, ComboBox_Ordem->currentIndex(), 3);
    return s;
}

std::optional<print::PageDocument> TForm_DuplicatasPagar::MontaRelatorio()
{
    const SelecaoDasDuplicatas s = selecao();
    const ConsultaDoRelatorio consulta = consultaDasDuplicatas(s);
    // The composed SQL replaces the clipboard's text on every run, before the query opens, so it
    // is there even if the read fails. It holds the :names, not the values bound to them.
    QGuiApplication::clipboard()->setText(consulta.sql);
    data::ClientDataSet ds;
    preparaConsulta(ds, m_faturamento, consulta);
    abreSobEspera(ds, u8("Aguarde! Pesquisando Contas a Pagar..."));
    // This filter works on the rows already fetched, so it has to be on before the emptiness test
    // and the row count below. The IS NULL arm is needed because a comparison with a null is not
    // true.
    if (m_cabrunel) {
        // a payable without a kind is no freight contract: it stays
        ds.setFilter(QStringLiteral("TipoDeConta <> 'CONTRATO DE FRETE' OR TipoDeConta IS NULL"));
        ds.setFiltered(true);
    }
    if (ds.isEmpty()) {
        ui::showMessage(u8("Não há Movimento para os Dados Informados..."));
        return std::nullopt;
    }
    DadosDasDuplicatas d;
    d.quebra = s.quebra;
    d.layoutCurto = m_cabrunel;
    d.empresa = shell::Config().RazaoSocial.trimmed();
    d.textoDaQuebra = ComboBox_Quebra->currentText();
    if (!s.fornecedor.isEmpty())
        d.fornecedor = Edit_Cnpj->value().trimmed() + QStringLiteral(" - ") + Edit_RazaoSocial->text().trimmed();
    d.compraInicio = s.compraInicio;
    d.compraFim = s.compraFim;
    d.vencimentoInicio = s.vencimentoInicio;
    d.vencimentoFim = s.vencimentoFim;
    d.liquidacaoInicio = s.liquidacaoInicio;
    d.liquidacaoFim = s.liquidacaoFim;
    if (!s.conta.isEmpty()) {
        const QString e = ComboBox_Plano->currentText();
        // The description is whatever follows the first " - ", cut to 14 characters: "1010 -
        // DESPESAS ADMINISTRATIVAS" becomes "1010 - DESPESAS ADMIN".
        d.planoDeConta = s.conta + QStringLiteral(" - ") + e.mid(e.indexOf(QStringLiteral(" - ")) + 3).left(14);
    }
    if (!s.filial.isEmpty()) {
        d.filial = ComboBox_Filial->currentText();
        // The unit's company name takes a second read, made just when one unit was chosen. If no
        // row comes back, the name stays empty and the report goes on.
        data::ClientDataSet emp;
        preparaConsulta(emp, m_faturamento, {QLatin1String(consultas::DuplicatasEmpresa), {data::Param{QStringLiteral("Filial"), s.filial, data::FieldType::String}}});
        emp.open();
        if (!emp.isEmpty())
            d.empresaDaFilial = emp.valueAt(0, emp.field(0)).toString().trimmed();
    }
    d.diaDoServidor = m_diaDoServidor;
    d.emissao = QDateTime::currentDateTime();
    const auto campo = [&](int i, const char *nome) { return ds.valueAt(i, ds.fieldByName(QLatin1String(nome))); };
    ProgressBar->setMaximum(ds.recordCount());
    ProgressBar->setValue(0);
    // Rows are copied in the order the query returned them, which the page break relies on. A null
    // date converts to a null QDate and a null amount to 0, so an unsettled instalment arrives
    // with no settlement date.
    for (int i = 0; i < ds.recordCount(); ++i) {
        LinhaDasDuplicatas l;
        l.diversos = campo(i, "Diversos").toString();
        l.filialLancamento = campo(i, "FilialLancamento").toString();
        l.controle = campo(i, "Controle").toString();
        l.ordem = campo(i, "Ordem").toString();
        l.chave = campo(i, "Chave").toString();
        l.tipoDeConta = campo(i, "TipoDeConta").toString();
        l.situacao = campo(i, "SituacaoDaDuplicata").toString();
        l.dataDaCompra = campo(i, "DataDaCompra").toDateTime().date();
        l.vencimento = campo(i, "Vencimento").toDateTime().date();
        l.liquidacao = campo(i, "DataDaLiquidacao").toDateTime().date();
        l.multaPorAtraso = campo(i, "MultaPorAtraso").toDouble();
        l.jurosAoDia = campo(i, "JurosAoDia").toDouble();
        l.debitos = campo(i, "Debitos").toDouble();
        d.linhas << l;
        ProgressBar->setValue(i + 1);
        // Lets the bar repaint between rows. User input is handled here too, so the loop takes its
        // rows and choices from local copies and not from the widgets.
        QApplication::processEvents();
    }
    return DuplicatasPagar(d);
}

} // namespace cv::finance::relatorios
