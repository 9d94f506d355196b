/*
 * Runs the screen that pays one seller's commission on invoices received whole. Choosing a branch
 * loads its sellers, and moving to a seller empties the invoice list; a search then has the server
 * build the selection and loads it into the grid. The user can drop invoices from that list before
 * asking the server to generate the receipt, which is printed when the server agrees, and the
 * search runs again. The totals are always recomputed from the loaded rows, and the commission
 * they yield is the amount sent with the receipt. The free functions at the top fill the option
 * lists and turn them into selection options.
 */
#include "sales/commissions/ComissaoDetalhadaRecibo.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "sales/commissions/ClientesDoVendedor.h"
#include "sales/commissions/Consultas.h"
#include "sales/commissions/ImpressaoVendedor.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::sales {

namespace {

// The source literals hold accented UTF-8 text, so they are decoded explicitly; a Latin-1
// conversion would garble words such as "Emissão".
QString cd(const char *t) { return QString::fromUtf8(t); }
// Two decimals and no thousands separator, unlike the grid columns, whose format groups thousands.
QString dinheiro(double v) { return text::formatFloat(u"0.00", v); }

// Text of the current row, trimmed. A closed or empty set and an unknown field all give an empty
// string, so callers can read the seller's fields without testing the data set first.
QString campoDe(const data::ClientDataSet *ds, const char *nome)
{
    const data::Field *f = ds->active() && !ds->isEmpty() ? ds->findField(QLatin1String(nome)) : nullptr;
    return f ? f->asString().trimmed() : QString();
}
// The numeric twin of campoDe: a null value counts as 0 as well, so one blank amount does not
// disturb a sum.
double numeroDe(const data::ClientDataSet *ds, const char *nome)
{
    const data::Field *f = ds->active() && !ds->isEmpty() ? ds->findField(QLatin1String(nome)) : nullptr;
    return f && !f->isNull() ? f->value().toDouble() : 0;
}

// Commission of the current row, unrounded here. The two deduction flags and the rate come from
// the row itself, not from the seller's data set; the rule is left to comissaoDaFatura.
double comissaoDaLinha(const data::ClientDataSet *ds)
{
    return comissaoDaFatura({numeroDe(ds, "ValorOriginal"), numeroDe(ds, "Icms"), numeroDe(ds, "Desconto")},
                            {campoDe(ds, "DeduzIcms"), campoDe(ds, "DeduzDesconto")}, numeroDe(ds, "Comissao"));
}

} // namespace

// Each entry is the branch code, a space and the short name. FilialChange cuts the code back out
// of that text, so the code must stay in front.
void carregaFiliaisDaComissao(QComboBox *lista, remote::ConnectionBroker *c)
{
    const shell::TConfig &cfg = shell::Config();
    // Level "3" sees every branch; any other level gets only the configured one, and the parameter
    // list must match the query chosen, with P0 present only in the second.
    const bool todas = cfg.Nivel.trimmed() == QLatin1String("3");
    const data::DataPacket filiais =
        registers::consulta(c, todas ? cd("Select Filial, Sigla From FILIAL order by Filial") : cd("Select Filial, Sigla From FILIAL where Filial=:P0"),
                            todas ? data::Params{} : data::Params{data::Param{cd("P0"), cfg.Filial.trimmed()}});
    for (const data::Row &r : filiais.rows) {
        lista->addItem(r.value(0).toString().trimmed() + QLatin1Char(' ') + r.value(1).toString().trimmed());
        // Preselects the user's own branch. When no row matches, the combo stays on the first
        // entry, which Qt makes current as soon as it is added.
        if (r.value(0).toString().trimmed() == cfg.Filial.trimmed())
            lista->setCurrentIndex(lista->count() - 1);
    }
}

void carregaSeriesDaComissao(QListWidget *lista, remote::ConnectionBroker *c)
{
    for (const data::Row &r : registers::consulta(c, cd("select distinct SerieDaFatura from ContaReceber order by SerieDaFatura ")).rows) {
        // Passing the list as parent both inserts the item and gives the list its ownership. The
        // trimmed text is also the value seriesDaComissao hands to the selection.
        auto *item = new QListWidgetItem(r.value(0).toString().trimmed(), lista);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

// The order matters: the screen tests index 2 for the liquidation period. The text matters too,
// since opcoes sends it as the period.
QComboBox *listaDoPeriodoDaComissao(QWidget *pai)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(cd("ComboBox_Periodo"));
    c->addItems({cd(periodo::Emissao), cd(periodo::Vencimento), cd(periodo::Liquidacao)});
    return c;
}

QComboBox *listaDasFaturasDaComissao(QWidget *pai)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(cd("ComboBox_Faturas"));
    c->addItems({cd(faturas::EmAberto), cd(faturas::Liquidadas), cd(faturas::LiquidadasTotal), cd(faturas::LiquidadasParcial), cd(faturas::Todas)});
    // Index 2 is LiquidadasTotal, the same situation opcoes fixes for the receipt; reordering the
    // list would make the combo show something other than what is searched.
    c->setCurrentIndex(2);
    return c;
}

// Index 0 means all series. Ticked series are added even then, so todasAsSeries is what tells the
// two cases apart; the names are appended to whatever o.series already holds.
void seriesDaComissao(OpcoesDaSelecao &o, const QComboBox *escolha, const QListWidget *series)
{
    o.todasAsSeries = escolha->currentIndex() == 0;
    for (int i = 0; i < series->count(); ++i)
        if (series->item(i)->checkState() == Qt::Checked)
            o.series << series->item(i)->text();
}

// Builds a single message whose lines are separated by carriage returns, with the seller's name in
// the fourth line.
QString mensagemSemCnpjCpf(const QString &nomeDoVendedor)
{
    return QStringList{cd("OBS: O Vendedor não possui nenhum CNPJ ou CPF cadastrado!"),
                       cd("Para resolver este problema, vá no modulo Comercial - Item "),
                       cd("de Menu - Cadastro - Vendedores, e adicione um CNPJ ou um CPF para"), cd("o Vendedor ") + nomeDoVendedor.trimmed(),
                       cd("antes de gerar este Recibo")}
        .join(QLatin1Char('\r'));
}

// The licence connection serves branches, sellers and client names; the billing connection serves
// series, commissions and receipts. The lists are filled before the signals are connected, so
// nothing reacts while the widgets are still being created.
TForm_ComissaoDetalhadaRecibo::TForm_ComissaoDetalhadaRecibo(remote::ConnectionBroker *faturamento, remote::ConnectionBroker *licenca,
                                                             QWidget *parent)
    : QWidget(parent), m_faturamento(shell::brokerDaTela(faturamento, QStringLiteral("Faturamento"))),
      m_licenca(registers::conexao(licenca, registers::Servidor::Licenca))
{
    setObjectName(cd("Form_ComissaoDetalhadaRecibo"));
    setWindowTitle(cd("Emissão de Recibo de Comissão de Vendedores"));
    // Closing destroys the screen, so it has to be created on the heap and not used by its creator
    // after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(980, 640);
    // Kept as a replaceable function that the button calls at click time, so another look-up can
    // be set after construction.
    selecionaCliente = [](const QString &filial, const QString &vendedor) {
        std::pair<QString, QString> r;
        TForm_ConsultaClienteVendedor::SelecionaCliente(filial, vendedor, r.first, r.second);
        return r;
    };
    // The set stays closed until FilialChange supplies P0. Besides code and name it brings the tax
    // number and the deduction and surcharge flags, which GerarRecibo passes on to the server.
    ClientDataSet_Vendedor = registers::novoDataSet(this, "ClientDataSet_Vendedor", m_licenca, cd("DataSetProvider_Geral"),
                                                    cd("Select Filial, Vendedor, Nome, CnpjCpf, DeduzIcms, DeduzDesconto, PagaAcrescimo "
                                                      "From VENDEDOR where Filial=:P0 order by Vendedor"));
    ClientDataSet_Comissoes = registers::novoDataSet(this, "ClientDataSet_Comissoes", m_faturamento, cd(consultas::ProviderComissoes));

    auto *raiz = new QVBoxLayout(this);
    auto *opcoes = new QHBoxLayout;
    auto *esquerda = new QFormLayout;
    ComboBox_Filial = new QComboBox(this);
    ComboBox_Filial->setObjectName(cd("ComboBox_Filial"));
    carregaFiliaisDaComissao(ComboBox_Filial, m_licenca);
    esquerda->addRow(cd("Filial"), ComboBox_Filial);
    auto *vendedor = new QHBoxLayout;
    // Captures by reference because it runs only inside the constructor; each button is added to
    // the row in call order.
    const auto nav = [&](const char *nome, const char *texto) {
        QPushButton *b = registers::novoBotao(this, nome, cd(texto));
        b->setFixedWidth(30);
        vendedor->addWidget(b);
        return b;
    };
    SpeedButton_Primeiro = nav("SpeedButton_Primeiro", "|<");
    SpeedButton_Anterior = nav("SpeedButton_Anterior", "<");
    SpeedButton_Proximo = nav("SpeedButton_Proximo", ">");
    SpeedButton_Ultimo = nav("SpeedButton_Ultimo", ">|");
    Edit_CodigoVendedor = new QLineEdit(this);
    Edit_CodigoVendedor->setObjectName(cd("Edit_CodigoVendedor"));
    Edit_CodigoVendedor->setReadOnly(true);
    Edit_CodigoVendedor->setFixedWidth(50);
    Edit_NomeVendedor = new QLineEdit(this);
    Edit_NomeVendedor->setObjectName(cd("Edit_NomeVendedor"));
    Edit_NomeVendedor->setReadOnly(true);
    vendedor->addWidget(Edit_CodigoVendedor);
    vendedor->addWidget(Edit_NomeVendedor, 1);
    esquerda->addRow(cd("Vendedor de"), vendedor);
    auto *periodo = new QHBoxLayout;
    DateEdit_Inicial = new ui::DateEdit(this);
    DateEdit_Inicial->setObjectName(cd("DateEdit_Inicial"));
    DateEdit_Final = new ui::DateEdit(this);
    DateEdit_Final->setObjectName(cd("DateEdit_Final"));
    for (QDateEdit *d : {DateEdit_Inicial, DateEdit_Final})
        d->setDate(QDate::currentDate());
    periodo->addWidget(DateEdit_Inicial);
    periodo->addWidget(new QLabel(cd("a")));
    periodo->addWidget(DateEdit_Final);
    periodo->addStretch();
    esquerda->addRow(cd("Período"), periodo);
    ComboBox_Periodo = listaDoPeriodoDaComissao(this);
    esquerda->addRow(cd("  Período por   "), ComboBox_Periodo);
    ComboBox_Faturas = listaDasFaturasDaComissao(this);
    ComboBox_Faturas->setEnabled(false);   // a receipt pays only what was received whole
    esquerda->addRow(cd("  Faturas  "), ComboBox_Faturas);
    auto *cliente = new QHBoxLayout;
    CheckBox_PorCliente = new QCheckBox(cd("Por Cliente"), this);
    CheckBox_PorCliente->setObjectName(cd("CheckBox_PorCliente"));
    Edit_Cnpj = new QLineEdit(this);
    Edit_Cnpj->setObjectName(cd("Edit_Cnpj"));
    SpeedButton_Cliente = registers::novoBotao(this, "SpeedButton_Cliente", cd("..."), cd("Pesquisa de Clientes"));
    Edit_RazaoSocial = new QLineEdit(this);
    Edit_RazaoSocial->setObjectName(cd("Edit_RazaoSocial"));
    Edit_RazaoSocial->setReadOnly(true);
    cliente->addWidget(CheckBox_PorCliente);
    cliente->addWidget(Edit_Cnpj);
    cliente->addWidget(SpeedButton_Cliente);
    cliente->addWidget(Edit_RazaoSocial, 1);
    // Hidden to match the unticked box; the toggled handler below shows the three together.
    for (QWidget *w : std::initializer_list<QWidget *>{Edit_Cnpj, SpeedButton_Cliente, Edit_RazaoSocial})
        w->hide();
    esquerda->addRow(QString(), cliente);
    opcoes->addLayout(esquerda, 3);
    auto *series = new QGroupBox(cd("  Série  "), this);
    auto *ls = new QVBoxLayout(series);
    ComboBox_Serie = new QComboBox(series);
    ComboBox_Serie->setObjectName(cd("ComboBox_Serie"));
    ComboBox_Serie->addItems({cd("TODAS"), cd("Selecionar")});
    CheckListBox_Series = new QListWidget(series);
    CheckListBox_Series->setObjectName(cd("CheckListBox_Series"));
    carregaSeriesDaComissao(CheckListBox_Series, m_faturamento);
    // Disabled while "TODAS" is chosen; only index 1, "Selecionar", enables it.
    CheckListBox_Series->setEnabled(false);
    ls->addWidget(ComboBox_Serie);
    ls->addWidget(CheckListBox_Series);
    opcoes->addWidget(series, 1);
    raiz->addLayout(opcoes);

    raiz->addWidget(new QLabel(cd("Faturas no Período"), this));
    DBGrid_Faturas = registers::novaGrade(this, "DBGrid_Faturas", ClientDataSet_Comissoes,
                                          {{cd("Fatura"), cd("Fatura"), 80, {}},
                                           {cd("Emissao"), cd("Emissão"), 85, cd("dd/mm/yyyy")},
                                           {cd("RazaoSocial"), cd("Sacado"), 280, {}},
                                           {cd("ValorOriginal"), cd("Valor"), 90, cd(",#0.00")},
                                           {cd("Desconto"), cd("Desc"), 80, cd(",#0.00")},
                                           {cd("Icms"), cd("ICMS"), 80, cd(",#0.00")},
                                           {cd("ValorLiquidado"), cd("Liquidado"), 90, cd(",#0.00")},
                                           {cd("Comissao"), cd("Comissao"), 70, cd("0.00")}});
    // The grid receives its own key presses, so Delete is caught by a filter on it; eventFilter
    // does the work.
    DBGrid_Faturas->installEventFilter(this);
    raiz->addWidget(DBGrid_Faturas, 1);
    auto *totais = new QHBoxLayout;
    const auto total = [&](const char *nome, const char *rotulo) {
        totais->addWidget(new QLabel(cd(rotulo), this));
        auto *l = new QLabel(dinheiro(0), this);
        l->setObjectName(cd(nome));
        l->setMinimumWidth(80);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totais->addWidget(l);
        return l;
    };
    Label_Valor = total("Label_Valor", "Valor");
    Label_Desconto = total("Label_Desconto", "Desc");
    Label_Icms = total("Label_Icms", "ICMS");
    Label_Liquidado = total("Label_Liquidado", "Liquidado");
    totais->addStretch();
    Label_ComissaoDevida = total("Label_ComissaoDevida", "Comissão Devida");
    raiz->addLayout(totais);
    auto *barra = new QHBoxLayout;
    BitBtn_Pesquisar = registers::novoBotao(this, "BitBtn_Pesquisar", cd("Pesquisar"), cd("Pesquisar Comissões"));
    BitBtn_GerarRecibo = registers::novoBotao(this, "BitBtn_GerarRecibo", cd("Gerar Recibo"), cd("Gerar Recibo de Comissões"));
    BitBtn_Ajuda = registers::novoBotao(this, "BitBtn_Ajuda", cd("Ajuda"));
    BitBtn_Fechar = registers::novoBotao(this, "BitBtn_Fechar", cd("&Fechar"));
    for (QPushButton *b : {BitBtn_Pesquisar, BitBtn_GerarRecibo, BitBtn_Ajuda})
        barra->addWidget(b);
    barra->addStretch();
    barra->addWidget(BitBtn_Fechar);
    raiz->addLayout(barra);

    connect(ComboBox_Filial, &QComboBox::currentIndexChanged, this, [this] { FilialChange(); });
    connect(ComboBox_Serie, &QComboBox::currentIndexChanged, this, [this] { CheckListBox_Series->setEnabled(ComboBox_Serie->currentIndex() == 1); });
    // Connected to activated, which fires only on a user's choice, so putting the index back to 0
    // does not call this handler again.
    connect(ComboBox_Periodo, &QComboBox::activated, this, [this] {
        // by liquidation only for invoices with a liquidation: here always "Liquidadas Total"
        const int f = ComboBox_Faturas->currentIndex();
        if (ComboBox_Periodo->currentIndex() == 2 && f != 1 && f != 2 && f != 4)
            ComboBox_Periodo->setCurrentIndex(0);
    });
    connect(CheckBox_PorCliente, &QCheckBox::toggled, this, [this](bool on) {
        for (QWidget *w : std::initializer_list<QWidget *>{Edit_Cnpj, SpeedButton_Cliente, Edit_RazaoSocial})
            w->setVisible(on);
    });
    connect(SpeedButton_Cliente, &QPushButton::clicked, this, [this] {
        // The look-up is limited to the current seller's clients by passing that seller's own
        // branch and code.
        const auto [cnpj, nome] = selecionaCliente(ClientDataSet_Vendedor->active() ? campoDe(ClientDataSet_Vendedor, "Filial") : QString(),
                                                   campoDe(ClientDataSet_Vendedor, "Vendedor"));
        Edit_Cnpj->setText(cnpj);
        QString razao = nome;
        // The name is queried only when a CNPJ came back without one. An empty CNPJ skips the
        // query and clears both fields; a CNPJ with no matching row leaves the name empty.
        if (razao.isEmpty() && !cnpj.isEmpty()) {
            const data::DataPacket p = registers::consulta(m_licenca, cd("Select RazaoSocial from Cliente where Cnpj=:P0"), {data::Param{cd("P0"), cnpj}});
            razao = p.rows.isEmpty() ? QString() : p.rows.first().value(0).toString().trimmed();
        }
        Edit_RazaoSocial->setText(razao);
    });
    // Shared step of the four navigation buttons: move the cursor, then refresh what depends on
    // the seller. The lambdas below copy it, because this local is gone once the constructor ends.
    const auto passo = [this](void (data::ClientDataSet::*mover)()) {
        if (!ClientDataSet_Vendedor->active() || ClientDataSet_Vendedor->isEmpty())
            return;
        (ClientDataSet_Vendedor->*mover)();
        VendedorChange();
    };
    connect(SpeedButton_Primeiro, &QPushButton::clicked, this, [passo] { passo(&data::ClientDataSet::first); });
    connect(SpeedButton_Anterior, &QPushButton::clicked, this, [passo] { passo(&data::ClientDataSet::prior); });
    connect(SpeedButton_Proximo, &QPushButton::clicked, this, [passo] { passo(&data::ClientDataSet::next); });
    connect(SpeedButton_Ultimo, &QPushButton::clicked, this, [passo] { passo(&data::ClientDataSet::last); });
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, [this] { Pesquisar(); });
    connect(BitBtn_GerarRecibo, &QPushButton::clicked, this, [this] { GerarRecibo(); });
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
    // First load, since the branch list was filled before its signal was connected. It must come
    // last: it writes to the seller fields and total labels.
    FilialChange();
}

// Reopens the sellers for the chosen branch. The code is the first two characters of the entry, so
// "01 ABC" gives "01"; the set is closed first so that the new parameter takes effect on opening.
void TForm_ComissaoDetalhadaRecibo::FilialChange()
{
    data::ClientDataSet *v = ClientDataSet_Vendedor;
    v->close();
    v->params() = {data::Param{cd("P0"), ComboBox_Filial->currentText().left(2)}};
    v->open();
    VendedorChange();
}

// Shows the current seller and discards the invoices of the previous one. Without the close,
// GerarRecibo could send one seller's invoices under another's code. With the set closed,
// somaTotais brings every total to zero.
void TForm_ComissaoDetalhadaRecibo::VendedorChange()
{
    Edit_CodigoVendedor->setText(campoDe(ClientDataSet_Vendedor, "Vendedor"));
    Edit_NomeVendedor->setText(campoDe(ClientDataSet_Vendedor, "Nome"));
    ClientDataSet_Comissoes->close();
    comissaoDevida = 0;
    somaTotais();
}

// Reads the screen at the moment of the search; later changes to the choices do not touch the rows
// already loaded.
OpcoesDaSelecao TForm_ComissaoDetalhadaRecibo::opcoes() const
{
    OpcoesDaSelecao o;
    o.periodo = ComboBox_Periodo->currentText();
    seriesDaComissao(o, ComboBox_Serie, CheckListBox_Series);
    // Fixed here instead of read from the disabled combo, so the rule does not depend on a
    // widget's state.
    o.situacao = cd(faturas::LiquidadasTotal);
    // A CNPJ left in the hidden field is ignored once the box is unticked.
    if (CheckBox_PorCliente->isChecked())
        o.cnpjDoCliente = Edit_Cnpj->text().trimmed();
    o.filialDoVendedor = campoDe(ClientDataSet_Vendedor, "Filial");
    // The selection takes a range of sellers; equal ends narrow it to the one on screen.
    o.vendedorInicial = o.vendedorFinal = campoDe(ClientDataSet_Vendedor, "Vendedor");
    o.dataInicial = DateEdit_Inicial->date();
    o.dataFinal = DateEdit_Final->date();
    return o;
}

// Returns true only when there are invoices to show. The old rows are dropped first, so a failed
// search leaves nothing from which a receipt could be generated.
bool TForm_ComissaoDetalhadaRecibo::Pesquisar()
{
    data::ClientDataSet *ds = ClientDataSet_Comissoes;
    ds->close();
    comissaoDevida = 0;
    if (!ClientDataSet_Vendedor->active() || ClientDataSet_Vendedor->isEmpty()) {
        somaTotais();
        ui::showMessage(cd(MsgSemMovimento));
        return false;
    }
    shell::MostraProcessa(cd("Aguarde! Pesquisando Comissões"));
    try {
        // The order is essential: this call hands the server the options and asks for one row per
        // invoice, and only then does opening the data set fetch the rows. Both steps can raise
        // RemoteError, so both sit in the try.
        m_faturamento->appServer().call(QLatin1String(consultas::MetodoConsulta),
                                        {remote::Arg(QString::fromLatin1(variante::PorFatura)), remote::Arg(QVariant(opcoes().emCbor()))});
        ds->open();
    } catch (const data::RemoteError &e) {
        // The waiting window is closed before the message, and on the normal path right after the
        // load.
        shell::FechaProcessa();
        ui::showMessage(e.message());
        return false;
    }
    shell::FechaProcessa();
    // the invoices a receipt of this seller already pays stay loaded, hidden
    ds->setFilter(cd("CodigoDoVendedor is null"));
    // The filter has to be on before somaTotais walks the rows, so that invoices already on a
    // receipt are not counted as commission due.
    ds->setFiltered(true);
    ds->first();
    somaTotais();
    if (ds->isEmpty()) {
        ui::showMessage(cd(MsgSemMovimento));
        return false;
    }
    return true;
}

// Walks the rows and rewrites the labels and comissaoDevida. A closed set leaves every sum at
// zero, which is how VendedorChange clears the footer.
void TForm_ComissaoDetalhadaRecibo::somaTotais()
{
    data::ClientDataSet *ds = ClientDataSet_Comissoes;
    double valor = 0, desconto = 0, icms = 0, liquidado = 0, devida = 0;
    if (ds->active()) {
        // The loop moves the same cursor the grid uses, so the position is saved here and restored
        // after it; a record number of 0 or less is not restored.
        const int atual = ds->recNo();
        for (ds->first(); !ds->eof(); ds->next()) {
            valor += numeroDe(ds, "ValorOriginal");
            desconto += numeroDe(ds, "Desconto");
            icms += numeroDe(ds, "Icms");
            liquidado += numeroDe(ds, "ValorLiquidado");
            devida += comissaoDaLinha(ds);
        }
        if (atual > 0)
            ds->setRecNo(atual);
    }
    // Rounded once, on the sum and not per invoice, so fractions of a cent are not lost line by
    // line. The label shows the same value that GerarRecibo sends.
    comissaoDevida = arredondaComissao(devida);
    Label_Valor->setText(dinheiro(valor));
    Label_Desconto->setText(dinheiro(desconto));
    Label_Icms->setText(dinheiro(icms));
    Label_Liquidado->setText(dinheiro(liquidado));
    Label_ComissaoDevida->setText(dinheiro(comissaoDevida));
}

// Takes the current invoice off the list after confirmation. The totals must be recomputed
// afterwards, because the commission due goes to the server with the remaining rows. The next
// search reads the selection afresh, so the removal is not remembered.
void TForm_ComissaoDetalhadaRecibo::RetiraFatura()
{
    data::ClientDataSet *ds = ClientDataSet_Comissoes;
    if (!ds->active() || ds->isEmpty()) {
        ui::showMessage(cd(MsgSemRegistrosParaDeletar));
        return;
    }
    if (!ui::askYesNo(cd(PerguntaRetirar)))
        return;
    // only from the list: the receipt is the server's
    ds->remove();
    somaTotais();
}

// Checks that there are invoices and that the seller has a tax number, then asks, generates,
// prints and searches again. Either failed check ends it early, leaving the list as it was.
void TForm_ComissaoDetalhadaRecibo::GerarRecibo()
{
    data::ClientDataSet *ds = ClientDataSet_Comissoes;
    if (!ds->active() || ds->isEmpty()) {
        ui::showMessage(cd(MsgSemRegistrosParaRecibo));
        return;
    }
    const data::ClientDataSet *v = ClientDataSet_Vendedor;
    if (campoDe(v, "CnpjCpf").isEmpty()) {
        ui::showMessage(mensagemSemCnpjCpf(campoDe(v, "Nome")));
        return;
    }
    // Answering no skips generation and printing but still reaches the search below, which also
    // brings back invoices removed by hand.
    if (ui::askYesNo(cd(PerguntaGerar))) {
        QString numero;
        try {
            // The arguments go by position, so their order is part of the agreement with the
            // server. The seller on screen matches the rows, because changing seller closes the
            // list.
            numero = m_faturamento->appServer()
                         .call(QLatin1String(consultas::MetodoGerarRecibo),
                               {shell::Config().Filial.trimmed(), campoDe(v, "Filial"), campoDe(v, "Vendedor"), campoDe(v, "CnpjCpf"),
                                campoDe(v, "DeduzIcms"), campoDe(v, "DeduzDesconto"), campoDe(v, "PagaAcrescimo"), shell::Config().Login.trimmed(),
                                comissaoDevida, QVariant::fromValue(ds->data()), campoDe(v, "Nome")})
                         .toString()
                         .trimmed();
        } catch (const data::RemoteError &e) {
            // The number stays empty after an error, which is what keeps the printing below from
            // running.
            ui::showMessage(e.message());
        }
        // Printing needs both a receipt number and a true answer from the server's print call,
        // made for the same branch and number; the && keeps that call from being made without a
        // number.
        if (!numero.isEmpty()
            && m_faturamento->appServer().call(QLatin1String(consultas::MetodoImpressao), {shell::Config().Filial.trimmed(), numero}).toBool())
            ImprimeReciboVendedor(shell::Config().Filial.trimmed(), numero, cd("SIM"));
    }
    // whatever the answer: the invoices just paid leave the list
    if (!Pesquisar())
        return;
}

// The shared Ctrl+K handling gets the key first, then Escape closes the screen; other keys go on
// to the base class.
void TForm_ComissaoDetalhadaRecibo::keyPressEvent(QKeyEvent *e)
{
    if (registers::capturaNoCtrlK(this, e))
        return;
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool TForm_ComissaoDetalhadaRecibo::eventFilter(QObject *o, QEvent *e)
{
    // Only Delete pressed on the invoice grid is taken over. Returning true stops the grid from
    // handling the key too; everything else passes through.
    if (o == DBGrid_Faturas && e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Delete) {
        RetiraFatura();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

} // namespace cv::sales
