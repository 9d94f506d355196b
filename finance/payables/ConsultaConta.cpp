/*
 * Lets the user search payables and pass them to a payment list. The criteria on screen are
 * collected into a struct, turned into a where clause with its parameters, and run on the search
 * dataset, which belongs to the ListaDePagamento and not to the dialog. Marks are written into the
 * rows of that dataset, and the including methods read them back to feed the payment list. Closing
 * with a single row chosen instead hands its fixed-width key to the caller through resultado.
 * Buttons follow the state of the dataset's current row, so code that moves through the rows puts
 * the position back or returns to the first row.
 */
#include "finance/payables/ConsultaConta.h"
#include "platform/ui/DateEdit.h"

#include "finance/accounts/Comum.h"
#include "finance/accounts/ConsultarConta.h"
#include "finance/accounts/GradeDeConsulta.h"
#include "finance/payables/ConsultasDoPagamento.h"
#include "finance/payables/ContaPagarPagamento.h"
#include "finance/payables/ListaDePagamento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Config.h"
#include "shell/PainelDePesquisa.h"
#include "shell/Processa.h"
#include "shell/ConsultaComum.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::finance::pagamento {

using contas::comum::protegido;
using contas::comum::u8;
using data::ClientDataSet;

namespace {

data::Param par(const char *nome, const QVariant &v, data::FieldType t = data::FieldType::String)
{
    return data::Param{QLatin1String(nome), v, t};
}

// Builds a "contains" pattern: " 12 " becomes "%12%". The typed text is escaped before the outer
// wildcards are added; the other order would escape those too. A blank text gives "%%", which
// matches any value that is not null.
QString como(const QString &texto) { return QLatin1Char('%') + shell::EscapaLike(texto.trimmed()) + QLatin1Char('%'); }

} // namespace

// Translates the combo's item into the text sent in the query. Only the DOC and TED items change,
// from "COM" to "VIA", and "TODAS" becomes the wildcard; any other item is sent trimmed, so its
// wording in the combo is also search data.
QString preferenciaEnviada(const QString &item)
{
    const QString i = item.trimmed();
    if (i == QLatin1String("TODAS"))
        return QStringLiteral("%");
    if (i == QLatin1String("PAGAMENTO COM DOC"))
        return QStringLiteral("PAGAMENTO VIA DOC");
    if (i == QLatin1String("PAGAMENTO COM TED"))
        return QStringLiteral("PAGAMENTO VIA TED");
    return i;
}

void abreCriterio(const QString &modo, QLineEdit *documento, QLineEdit *fornecedor, QLineEdit *conta, const QString &tipoDoPlano,
                  remote::ConnectionBroker *faturamento)
{
    if (modo == QLatin1String("DOCUMENTO"))
        documento->setFocus();
    else if (modo == QLatin1String("FORNECEDOR"))
        protegido([&] {
            const QString cnpj = shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Fornecedor"));
            // A blank answer from the supplier lookup leaves the supplier already in the field
            // untouched.
            if (!cnpj.trimmed().isEmpty())
                fornecedor->setText(cnpj.trimmed());
        });
    else if (modo == QLatin1String("PLANO DE CONTAS"))
        protegido([&] { conta->setText(contas::SelecionaPlanoDeContas(tipoDoPlano, faturamento)); });
}

// Collects conditions in `e` and their values in m.params, side by side. Each placeholder and its
// parameter are added in the same branch, so a condition moved or dropped must take its parameter
// with it. Login, type, search mode and the maintenance flag choose the branches; the texts
// compared are the combo items themselves.
ConsultaMontada montaConsulta(const CriteriosDaConsulta &c)
{
    ConsultaMontada m;
    const bool administrador = c.login.trimmed() == QLatin1String("ADMINISTRADOR");
    const bool todas = c.tipo.trimmed() == QLatin1String("TODAS");
    const bool documento = c.pesquisarPor == QLatin1String("DOCUMENTO");
    QStringList e;
    // The login ADMINISTRADOR gets no branch condition at all, so the branch chosen on screen has
    // no effect on that user's search.
    if (!administrador) {
        // Two branch columns share one parameter name. CP.Filial is compared in maintenance, or
        // when one account type is chosen and the search is not by document; otherwise
        // CP.FilialLancamento is. For example, type "TODAS" by "VENCIMENTO" outside maintenance
        // uses CP.FilialLancamento.
        e << (c.manutencao || (!todas && !documento) ? QStringLiteral("CP.Filial=:FilialLancamento")
                                                      : QStringLiteral("CP.FilialLancamento=:FilialLancamento"));
        // The combo item is the code, a hyphen and the Sigla, so "01-ABC" is sent as "01".
        m.params << par("FilialLancamento", c.filial.left(2));
    }
    if (!todas) {
        e << QStringLiteral("CP.TipoDeConta=:TipoDeConta");
        m.params << par("TipoDeConta", c.tipo.trimmed());
    }
    // the stored preference is a literal text; "%" alone lists every payable, one without a
    // preference too
    if (c.manutencao)
        e << QStringLiteral("DP.SituacaoDaDuplicata like :SituacaoDaDuplicata");
    else
        e << QStringLiteral("DP.SituacaoDaDuplicata like :SituacaoDaDuplicata and COALESCE(CP.FreferenciaPagamento, '') like :FreferenciaPagamento")
                     + QLatin1String(shell::ClausulaEscape);
    // The combo speaks in the plural and the column is compared in the singular: "ABERTAS" is sent
    // as "ABERTA". Any other item, "TODAS" included, becomes "%".
    const QString sit = c.situacao == QLatin1String("ABERTAS") ? QStringLiteral("ABERTA")
                        : c.situacao == QLatin1String("LIQUIDADAS") ? QStringLiteral("LIQUIDADA")
                                                                   : QStringLiteral("%");
    m.params << par("SituacaoDaDuplicata", sit);
    if (!c.manutencao) {
        const QString pref = preferenciaEnviada(c.preferencia);
        // The lone "%" has to skip the escaping, or it would lose its meaning as a wildcard and
        // "TODAS" would look for a literal percent sign.
        m.params << par("FreferenciaPagamento", pref == QLatin1String("%") ? pref : shell::EscapaLike(pref));
    }
    // Both %1 markers are replaced by the column, so "DP.Vencimento" gives a lower and an upper
    // bound on it. The range runs from midnight of the first day to the end of the last, which
    // keeps payables carrying a time on that last day. The parameter names are fixed, so a query
    // can hold only one such period; the conditions on c.manutencao below keep the calls
    // exclusive.
    const auto porPeriodo = [&](const char *coluna) {
        e << QStringLiteral("%1>=:VencimentoInicial and %1<=:VencimentoFinal").arg(QLatin1String(coluna));
        m.params << par("VencimentoInicial", QDateTime(c.de, QTime(0, 0)), data::FieldType::DateTime)
                 << par("VencimentoFinal", shell::fimDoDia(c.ate), data::FieldType::DateTime);
    };
    if (documento) {
        // "Idêntico" compares the whole document: "10" finds only "10". Without it the text may
        // stand anywhere, so "10" also finds "2105".
        if (c.identico) {
            e << QStringLiteral("(CP.Chave = :Chave)");
            m.params << par("Chave", c.documento.trimmed());
        } else {
            e << QStringLiteral("(CP.Chave like :Chave") + QLatin1String(shell::ClausulaEscape) + QLatin1Char(')');
            m.params << par("Chave", como(c.documento));
        }
    }
    // Outside maintenance the period always means the due date and is added to any search mode, a
    // search by document included.
    if (c.periodo && !c.manutencao)
        porPeriodo("DP.Vencimento");
    // "VENCIMENTO" has no branch here: it adds no condition of its own, and the result is then
    // limited by branch, type, status, preference and the optional period.
    if (!documento) {
        if (c.pesquisarPor == QLatin1String("FORNECEDOR")) {
            e << QStringLiteral("CP.Fornecedor=:Fornecedor");
            m.params << par("Fornecedor", c.fornecedor.trimmed());
        } else if (c.pesquisarPor == QLatin1String("PLANO DE CONTAS")) {
            e << QStringLiteral("CP.Conta=:Conta");
            m.params << par("Conta", c.conta.trimmed());
        } else if (c.pesquisarPor == QLatin1String("R. SOCIAL FORNECEDOR")) {
            e << QStringLiteral("CP.Diversos like :Diversos") + QLatin1String(shell::ClausulaEscape);
            m.params << par("Diversos", como(c.razaoSocial));
        }
    }
    // In maintenance the chosen date filter decides the column, due date or settlement date. With
    // any other filter text no period is applied, even when c.periodo is set.
    if (c.manutencao && c.periodo && c.filtroDatas == QLatin1String("VENCIMENTO EM"))
        porPeriodo("DP.Vencimento");
    else if (c.manutencao && c.periodo && c.filtroDatas == QLatin1String("LIQUIDADO EM"))
        porPeriodo("DP.DataDaLiquidacao");
    // The status condition is added on every path, so the list is never empty and "where" always
    // has something after it.
    m.condicao = QStringLiteral("where ") + e.join(QStringLiteral(" and ")) + QStringLiteral(" Order by CP.Diversos");
    return m;
}

// Builds the widgets, fills the branch and type combos from the server, then connects the signals.
// The dialog keeps `lista` as a bare pointer and reads its dataset at once, so the list must exist
// before the dialog and outlive it.
TForm_ConsultaConta::TForm_ConsultaConta(ListaDePagamento *lista, QWidget *parent) : QDialog(parent), m_lista(lista)
{
    setObjectName(QStringLiteral("Form_ConsultaConta"));
    setWindowTitle(QStringLiteral("Localizar Contas a Pagar"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *v = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    const auto botao = [&](const char *nome, const char *titulo) {
        auto *b = new QPushButton(u8(titulo), this);
        b->setObjectName(QLatin1String(nome));
        barra->addWidget(b);
        return b;
    };
    Button_IncluirMarcadas = botao("Button_IncluirMarcadas", "Incluir itens selecionadas no Pagamento");
    Button_SelecionarTodas = botao("Button_SelecionarTodas", "Selecionar Todas");
    Button_TirarSelecao = botao("Button_TirarSelecao", "Tirar Seleção");
    barra->addStretch(1);
    Button_Aceitar = botao("Button_Aceitar", "Aceitar");
    Button_Cancelar = botao("Button_Cancelar", "Cancelar");
    Button_Fechar = botao("Button_Fechar", "Fechar");
    Button_Fechar->hide();
    v->addLayout(barra);

    auto *f = new QFormLayout;
    const auto combo = [&](const char *nome, const QStringList &itens) {
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(nome));
        c->addItems(itens);
        return c;
    };
    ComboBox_Filial = combo("ComboBox_Filial", {});
    // "TODAS" stands first and is therefore the initial choice; montaConsulta leaves out the type
    // condition for exactly this text. The types read from the server are appended after it.
    ComboBox_TipoDeConta = combo("ComboBox_TipoDeConta", {QStringLiteral("TODAS")});
    // These texts are keys as well as captions: mostraPainel, abreCriterio and montaConsulta
    // compare them literally. Rewording one here alone would leave its field hidden and its
    // condition out of the query.
    ComboBox_PesquisarPor = combo("ComboBox_PesquisarPor", {QStringLiteral("VENCIMENTO"), QStringLiteral("DOCUMENTO"), QStringLiteral("FORNECEDOR"),
                                                           QStringLiteral("PLANO DE CONTAS"), QStringLiteral("R. SOCIAL FORNECEDOR")});
    ComboBox_Situacao = combo("ComboBox_Situacao", {QStringLiteral("ABERTAS"), QStringLiteral("LIQUIDADAS"), QStringLiteral("TODAS")});
    ComboBox_Preferencia = combo("ComboBox_Preferencia",
                                 {QStringLiteral("TODAS"), QStringLiteral("PAGAMENTO EM DINHEIRO"), QStringLiteral("PAGAMENTO COM CHEQUE"),
                                  QStringLiteral("PAGAMENTO INTERNET"), u8("DÉBITO AUTOMÁTICO EM CONTA"), QStringLiteral("PAGAMENTO COM DOC"),
                                  QStringLiteral("PAGAMENTO COM TED"), u8("CARTAO DE CRÉDIDO")});
    f->addRow(QStringLiteral("Filial"), ComboBox_Filial);
    f->addRow(QStringLiteral("Tipo de Conta"), ComboBox_TipoDeConta);
    f->addRow(QStringLiteral("Pesquisar Por"), ComboBox_PesquisarPor);
    const auto edita = [&](const char *nome) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        return e;
    };
    Edit_Documento = edita("Edit_Documento");
    CheckBox_Identico = new QCheckBox(u8("Idêntico"), this);
    CheckBox_Identico->setObjectName(QStringLiteral("CheckBox_Identico"));
    Edit_Fornecedor = edita("Edit_Fornecedor");
    Edit_Conta = edita("Edit_Conta");
    Edit_RazaoSocial = edita("Edit_RazaoSocial");
    f->addRow(QStringLiteral("Documento"), Edit_Documento);
    f->addRow(QString(), CheckBox_Identico);
    f->addRow(QStringLiteral("Fornecedor"), Edit_Fornecedor);
    f->addRow(QStringLiteral("Plano de Contas"), Edit_Conta);
    f->addRow(QStringLiteral("R. Social"), Edit_RazaoSocial);
    f->addRow(QStringLiteral("Contas Aberta/Liquidada?"), ComboBox_Situacao);
    f->addRow(QString::fromUtf8("Preferência de Pagamento"), ComboBox_Preferencia);
    auto *periodo = new QHBoxLayout;
    CheckBox_Periodo = new QCheckBox(QStringLiteral("Vencto no Período de"), this);
    CheckBox_Periodo->setObjectName(QStringLiteral("CheckBox_Periodo"));
    DateEdit_De = new cv::ui::DateEdit(QDate(QDate::currentDate().year(), 1, 1), this);
    DateEdit_De->setObjectName(QStringLiteral("DateEdit_De"));
    DateEdit_Ate = new cv::ui::DateEdit(QDate::currentDate(), this);
    DateEdit_Ate->setObjectName(QStringLiteral("DateEdit_Ate"));
    // The dates start disabled to agree with the unticked check box; its toggled signal switches
    // both together later on.
    for (QDateEdit *d : {DateEdit_De, DateEdit_Ate}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setEnabled(false);
    }
    periodo->addWidget(CheckBox_Periodo);
    periodo->addWidget(DateEdit_De);
    periodo->addWidget(DateEdit_Ate);
    Button_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"), this);
    Button_Pesquisar->setObjectName(QStringLiteral("Button_Pesquisar"));
    periodo->addWidget(Button_Pesquisar);
    f->addRow(periodo);
    v->addLayout(f);
    // The grid shows the payment list's own search dataset, so rows and marks survive the dialog.
    // "Marcada" must remain the first column, because the click handler toggles the mark by
    // testing for column 0.
    DBGrid_Consulta = contas::gradeDeConsulta(lista->ClientDataSet_DP,
                                              {{"Marcada", "Seleção", 50},
                                               {"Diversos", "Fornecedor", 200},
                                               {"FilialLancamento", "Filial", 40},
                                               {"TipoDeConta", "Tipo de Conta", 100},
                                               {"SituacaoDaDuplicata", "Status", 70},
                                               {"Chave", "Documento", 80},
                                               {"Vencimento", "Vencimento", 80},
                                               {"Ordem", "Ordem", 60},
                                               {"Saldo", "R$ Saldo", 80}},
                                              "DBGrid_Consulta", this);
    desenhaSelecao(DBGrid_Consulta);
    v->addWidget(DBGrid_Consulta, 1);
    auto *totais = new QHBoxLayout;
    totais->addWidget(new QLabel(QStringLiteral("Total apurado na consulta"), this));
    Label_Total = new QLabel(this);
    Label_Total->setObjectName(QStringLiteral("Label_Total"));
    totais->addWidget(Label_Total);
    totais->addStretch(1);
    totais->addWidget(new QLabel(QString::fromUtf8("Previsão de Recimento no Período"), this));
    Label_Previsao = new QLabel(this);
    Label_Previsao->setObjectName(QStringLiteral("Label_Previsao"));
    totais->addWidget(Label_Previsao);
    v->addLayout(totais);
    resize(900, 600);

    // One temporary dataset serves both lists, on the same server as the search dataset. It is
    // closed before the second statement is set and opened again for it.
    protegido([this] {
        ClientDataSet c;
        c.setRemoteServer(m_lista->ClientDataSet_DP->remoteServer());
        c.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        c.setCommandText(QLatin1String(consultas::Filiais));
        c.setParam(QStringLiteral("Filial"), QStringLiteral("FR"));
        c.open();
        // The code has to lead each item, as the search takes the item's first two characters as
        // the branch.
        for (c.first(); !c.eof(); c.next())
            ComboBox_Filial->addItem(c.fieldByName(QStringLiteral("Filial"))->asString().trimmed() + QLatin1Char('-')
                                     + c.fieldByName(QStringLiteral("Sigla"))->asString().trimmed());
        c.close();
        c.setCommandText(QStringLiteral("Select * From CONTAPAGARTIPODECONTA"));
        c.open();
        for (c.first(); !c.eof(); c.next())
            ComboBox_TipoDeConta->addItem(c.fieldByName(QStringLiteral("TipoDeConta"))->asString().trimmed());
    });
    connect(CheckBox_Periodo, &QCheckBox::toggled, this, [this](bool b) {
        DateEdit_De->setEnabled(b);
        DateEdit_Ate->setEnabled(b);
    });
    connect(ComboBox_PesquisarPor, &QComboBox::currentIndexChanged, this, [this] {
        // The row is made visible first, so that the field abreCriterio focuses or fills is
        // already on screen.
        mostraPainel();
        abreCriterio(ComboBox_PesquisarPor->currentText(), Edit_Documento, Edit_Fornecedor, Edit_Conta, QString(), nullptr);
    });
    connect(Button_Pesquisar, &QPushButton::clicked, this, [this] { Pesquisar(); });
    connect(Button_IncluirMarcadas, &QPushButton::clicked, this, [this] { IncluirMarcadas(); });
    connect(Button_SelecionarTodas, &QPushButton::clicked, this, [this] { marcaTodas(); });
    connect(Button_TirarSelecao, &QPushButton::clicked, this, [this] {
        // False means the search is closed or empty. Only when marks were really cleared does the
        // payment list's selected total go back to zero.
        if (!poeMarca(QStringLiteral("NAO")))
            return ui::showMessage(u8("Não há Registro Selecionado..."));
        m_lista->setTotalSelecionado(0);
    });
    connect(Button_Aceitar, &QPushButton::clicked, this, [this] {
        // The key is stored before accept() ends the modal loop, because the caller reads
        // resultado as soon as the loop returns.
        resultado = Aceitar();
        accept();
    });
    connect(Button_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button_Fechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid_Consulta, &QTableView::clicked, this, [this](const QModelIndex &i) {
        if (i.column() == 0)
            alterna();
    });
    connect(DBGrid_Consulta, &QTableView::doubleClicked, this, [this] { IncluirNoPagamento(); });
    // The dataset outlives the dialog. Passing `this` as context makes Qt drop the connection when
    // the dialog is destroyed, so a later scroll cannot reach a dead object.
    connect(m_lista->ClientDataSet_DP, &ClientDataSet::scrolled, this, [this] { habilita(); });
    mostraPainel();
    habilita();
}

// Switches between two uses. For a payment the including, accepting and cancelling buttons show;
// for plain consultation only "Fechar" remains of these, and it rejects.
void TForm_ConsultaConta::setParaPagamento(bool b)
{
    m_paraPagamento = b;
    Button_IncluirMarcadas->setVisible(b);
    Button_Aceitar->setVisible(b);
    Button_Cancelar->setVisible(b);
    Button_Fechar->setVisible(!b);
}

void TForm_ConsultaConta::mostraPainel()
{
    const QString modo = ComboBox_PesquisarPor->currentText();
    // Finds the form by position: item 0 of the main layout is the button bar and item 1 the form.
    // A layout inserted before it in the constructor would make this cast point at the wrong
    // object.
    auto *f = static_cast<QFormLayout *>(static_cast<QVBoxLayout *>(layout())->itemAt(1)->layout());
    f->setRowVisible(Edit_Documento, modo == QLatin1String("DOCUMENTO"));
    f->setRowVisible(CheckBox_Identico, modo == QLatin1String("DOCUMENTO"));
    f->setRowVisible(Edit_Fornecedor, modo == QLatin1String("FORNECEDOR"));
    f->setRowVisible(Edit_Conta, modo == QLatin1String("PLANO DE CONTAS"));
    f->setRowVisible(Edit_RazaoSocial, modo == QLatin1String("R. SOCIAL FORNECEDOR"));
}

// Both buttons depend on the current row being open, not on the marked rows. A closed or empty
// dataset disables them.
void TForm_ConsultaConta::habilita()
{
    ClientDataSet *r = m_lista->ClientDataSet_DP;
    const bool aberta = r->active() && !r->isEmpty()
                        && r->fieldByName(QStringLiteral("SituacaoDaDuplicata"))->asString().trimmed() == QLatin1String("ABERTA");
    Button_Aceitar->setEnabled(aberta);
    Button_IncluirMarcadas->setEnabled(aberta);
}

// Takes a snapshot of the screen. manutencao and filtroDatas are not filled in here and keep the
// struct's defaults.
CriteriosDaConsulta TForm_ConsultaConta::criterios() const
{
    CriteriosDaConsulta c;
    c.login = shell::Config().Login;
    c.filial = ComboBox_Filial->currentText().left(2);
    c.tipo = ComboBox_TipoDeConta->currentText();
    c.pesquisarPor = ComboBox_PesquisarPor->currentText();
    c.documento = Edit_Documento->text();
    c.identico = CheckBox_Identico->isChecked();
    c.fornecedor = Edit_Fornecedor->text();
    c.conta = Edit_Conta->text();
    c.razaoSocial = Edit_RazaoSocial->text();
    c.situacao = ComboBox_Situacao->currentText();
    c.preferencia = ComboBox_Preferencia->currentText();
    c.periodo = CheckBox_Periodo->isChecked();
    c.de = DateEdit_De->date();
    c.ate = DateEdit_Ate->date();
    return c;
}

// Runs the search anew, shows the forecast, clears the marks and sums the balances. Rows and marks
// of the previous search are lost, since the same dataset is reopened.
void TForm_ConsultaConta::Pesquisar()
{
    const ConsultaMontada m = montaConsulta(criterios());
    ClientDataSet *r = m_lista->ClientDataSet_DP;
    protegido([&] {
        r->close();
        // The set of parameters differs between searches, for instance FilialLancamento is missing
        // for ADMINISTRADOR, so those of the previous statement are removed before the new ones
        // are set.
        r->params().clear();
        r->setCommandText(QLatin1String(consultas::Base) + m.condicao);
        for (const data::Param &p : m.params)
            r->setParam(p.name, p.value);
        r->open();
        if (r->isEmpty()) {
            ui::showMessage(u8("Conta não Localizada..."));
        } else {
            // The forecast is asked for up to the end date on screen, even when the period box is
            // unticked and that date does not limit the search.
            Label_Previsao->setText(text::formatFloat(QStringLiteral("###,##0.00"), m_lista->previsaoDeRecebimento(DateEdit_Ate->date())));
        }
        // Every row starts with an explicit "NAO". On an empty result poeMarca returns false and
        // nothing happens, so the return value needs no test here.
        poeMarca(QStringLiteral("NAO"));
        // The total covers the balance of every row found, marked or not: balances of 100 and
        // 50.50 give 150.50. An empty result shows zero.
        double total = 0;
        for (r->first(); !r->eof(); r->next())
            total += r->fieldByName(QStringLiteral("Saldo"))->asFloat();
        r->first();
        Label_Total->setText(text::formatFloat(QStringLiteral("###,##0.00"), total));
    });
    // Called directly so that the buttons also match a search that found nothing, where there is
    // no row to judge and both become disabled.
    habilita();
}

// Marking in the search leaves the payment screen's "Total Selecionado" alone: the amount that
// would move it belongs to the payment list's current row, not to the row marked here.
void TForm_ConsultaConta::alterna()
{
    ClientDataSet *r = m_lista->ClientDataSet_DP;
    if (!r->active() || r->isEmpty())
        return;
    data::Field *m = r->fieldByName(QStringLiteral("Marcada"));
    // Anything other than "SIM" counts as unmarked, a blank mark included, so the first toggle
    // always gives "SIM".
    const bool sim = m->asString().trimmed() == QLatin1String("SIM");
    r->edit();
    m->setValue(sim ? QStringLiteral("NAO") : QStringLiteral("SIM"));
    r->post();
}

// Writes the same mark into every row and returns false when there is no row to write to; the
// callers use that for their message. It does not touch the selected total.
bool TForm_ConsultaConta::poeMarca(const QString &marca)
{
    ClientDataSet *r = m_lista->ClientDataSet_DP;
    if (!r->active() || r->isEmpty())
        return false;
    // The loop ends past the last row, so the position is remembered first and restored
    // afterwards; the user stays on the same row.
    const int atual = r->recNo();
    for (r->first(); !r->eof(); r->next()) {
        r->edit();
        r->fieldByName(QStringLiteral("Marcada"))->setValue(marca);
        r->post();
    }
    r->setRecNo(atual);
    return true;
}

void TForm_ConsultaConta::marcaTodas()
{
    if (!poeMarca(QStringLiteral("SIM")))
        ui::showMessage(u8("Não há Registro Selecionado..."));
}

// Turns each mark over by walking the rows and letting alterna work on the current one: SIM, NAO,
// SIM becomes NAO, SIM, NAO. The starting row is restored at the end.
void TForm_ConsultaConta::inverte()
{
    ClientDataSet *r = m_lista->ClientDataSet_DP;
    if (!r->active() || r->isEmpty())
        return;
    const int atual = r->recNo();
    for (r->first(); !r->eof(); r->next())
        alterna();
    r->setRecNo(atual);
}

// Moves the marked rows into the payment list and closes the dialog when that list has something
// in it. The selected total is set to zero before the first row is added, and also when nothing
// gets included.
bool TForm_ConsultaConta::IncluirMarcadas()
{
    ClientDataSet *r = m_lista->ClientDataSet_DP;
    m_lista->setTotalSelecionado(0);
    protegido([&] {
        if (!r->active())
            return;
        for (r->first(); !r->eof(); r->next()) {
            const auto t = [&](const char *n) { return r->fieldByName(QLatin1String(n))->asString().trimmed(); };
            // A row is passed over when it is unmarked, when it is not open, or when its branch,
            // control and order are already in the payment list. The last test keeps the same
            // instalment from being entered twice.
            if (t("Marcada") != QLatin1String("SIM") || t("SituacaoDaDuplicata") != QLatin1String("ABERTA")
                || m_lista->temNaLista(t("FilialLancamento"), t("Controle"), t("Ordem")))
                continue;
            // The row has to be included before marca is called, since the mark is meant for the
            // entry in the payment list.
            m_lista->incluiAtual(false, false);
            m_lista->marca(true);
        }
        r->first();
    });
    // The test looks at the payment list, not at the rows added just now. Items that were there
    // before are enough to close the dialog, even if every marked row was passed over.
    if (m_lista->ClientDataSet_DPPagar->isEmpty()) {
        ui::showMessage(u8("Não há nenhum item Selecionado...!"));
        return false;
    }
    // An accepted dialog with an empty resultado tells the caller that no single key was chosen;
    // the rows are already in the list.
    resultado.clear();
    accept();
    return true;
}

// Includes from the current row on a double click and leaves the dialog open for more. The search
// goes back to the row it was on, and the result stays false unless incluiDaPesquisa reports
// success.
bool TForm_ConsultaConta::IncluirNoPagamento()
{
    ClientDataSet *r = m_lista->ClientDataSet_DP;
    if (!r->active() || r->isEmpty())
        return false;
    const int atual = r->recNo();
    bool incluiu = false;
    shell::MostraProcessa(u8("Aguarde! Incluido Conta p/ Pagamento"));
    protegido([&] { incluiu = m_lista->incluiDaPesquisa(); });
    shell::FechaProcessa();
    r->setRecNo(atual);
    return incluiu;
}

QString TForm_ConsultaConta::Aceitar()
{
    ClientDataSet *r = m_lista->ClientDataSet_DP;
    if (!r->active() || r->isEmpty())
        return {};
    const auto t = [&](const char *n) { return r->fieldByName(QLatin1String(n))->asString(); };
    const bool aberta = t("SituacaoDaDuplicata").trimmed() == QLatin1String("ABERTA");
    // The key is 21 characters wide: 2 for the branch, 12 for the control and 7 for the order.
    // Shorter values are filled with blanks on the right and longer ones cut, so "01", "345" and
    // "1/3" give "01", "345" with nine blanks, and "1/3" with four. A reader can split it by
    // position.
    const QString chave = t("FilialLancamento").leftJustified(2, QLatin1Char(' '), true) + t("Controle").leftJustified(12, QLatin1Char(' '), true)
                          + t("Ordem").leftJustified(7, QLatin1Char(' '), true);
    // Status and key are read before this line, because removing the row changes what the fields
    // refer to. The row leaves the search result even when it is not open and the answer is empty.
    r->remove();
    return aberta ? chave : QString();
}

// Receives the keys that the focused widget did not take. Space marks the current row, Ctrl+Space
// marks all and Shift+Space inverts all; with both modifiers held, Ctrl wins because it is tested
// first.
void TForm_ConsultaConta::keyPressEvent(QKeyEvent *e)
{
    ClientDataSet *r = m_lista->ClientDataSet_DP;
    if (e->key() == Qt::Key_Space) {
        if (e->modifiers() & Qt::ControlModifier)
            poeMarca(QStringLiteral("SIM"));
        else if (e->modifiers() & Qt::ShiftModifier)
            inverte();
        else
            alterna();
        return;
    }
    switch (e->key()) {
    case Qt::Key_F10: protegido([r] { r->prior(); }); return;
    case Qt::Key_F11: protegido([r] { r->next(); }); return;
    case Qt::Key_Delete:
        // The question is asked only when there is a row to remove, and the removal acts on the
        // current row of the search, whatever its mark.
        if (r->active() && !r->isEmpty() && ui::askYesNo(u8("Confirma a Exclusão desta Conta da lista de pagamentos ? ")))
            protegido([r] { r->remove(); });
        return;
    default: break;
    }
    // The shared screen keys come next, and QDialog gets only what they did not handle.
    if (!contas::comum::teclaDaTela(this, e))
        QDialog::keyPressEvent(e);
}

// Runs the dialog modally and returns the 21-character key of the row accepted. An empty text has
// several causes: a cancelled dialog, a row that was not open, or marked rows that went straight
// into `lista`. Callers that need to tell them apart have to look at the list. With Incluir false
// the accepting buttons are hidden, so "Fechar" ends it with an empty text.
QString SelecionaContaPagar(ListaDePagamento &lista, bool Incluir, QWidget *parent)
{
    TForm_ConsultaConta d(&lista, parent);
    d.setParaPagamento(Incluir);
    if (ui::runModal(d) != QDialog::Accepted)
        return {};
    return d.resultado;
}

} // namespace cv::finance::pagamento
