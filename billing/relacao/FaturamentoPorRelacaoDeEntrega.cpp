/*
 * Runs the screen that finds a client's delivery lists in a period, asks the server to charge them
 * and prints their summaries or a listing. Selecionar fills the grid's dataset, and its current
 * row is the shared state: charging, printing and marking read the list's key from it, and the
 * loops move that same cursor. ClientDataSet_Geral is a scratch dataset used by several methods,
 * so each one closes it and sets its command anew, and takes what it needs before another can
 * reuse it. Remote errors are caught next to the calls and shown as messages.
 */
#include "billing/relacao/FaturamentoPorRelacaoDeEntrega.h"
#include "platform/ui/DateEdit.h"

#include "billing/relacao/ConsultasDaRelacao.h"
#include "billing/relacao/ImpressoesDaRelacao.h"
#include "billing/relacao/NotasParaFaturamento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Processa.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::billing::relacao {

using registers::t;

namespace {

// Holds the wait notice open for the length of a scope. The destructor closes it on a normal end,
// an early return and an exception alike, so the notice cannot be left hanging over the screen.
struct EsperaDaRelacao {
    explicit EsperaDaRelacao(const QString &texto) { shell::MostraProcessa(texto); }
    ~EsperaDaRelacao() { shell::FechaProcessa(); }
};

// Reads a column as text and gives an empty text when the dataset has no such column, which suits
// optional heading and label data.
QString campoDaRelacao(const data::ClientDataSet *ds, const char *nome)
{
    const data::Field *f = ds->findField(QLatin1String(nome));
    return f ? f->asString() : QString();
}

// Works for the branch, client and driver datasets because their statements use the same address
// column names. The values are placed by position and are all texts, so a swapped pair would still
// compile and print in the wrong place.
Endereco enderecoDaRelacao(const data::ClientDataSet *ds)
{
    return {campoDaRelacao(ds, "TipoDeEndereco"), campoDaRelacao(ds, "Endereco"), campoDaRelacao(ds, "Numero"),
            campoDaRelacao(ds, "Bairro"), campoDaRelacao(ds, "Cidade"), campoDaRelacao(ds, "Uf"), campoDaRelacao(ds, "Cep")};
}

// The bills of a read statement, in its order.
QList<ConhecimentoDaRelacao> conhecimentosLidos(data::ClientDataSet *ds)
{
    // Copies the rows into plain values, which lets the caller reuse or close the dataset before
    // printing. The dataset must be open, and its cursor is left at the end.
    QList<ConhecimentoDaRelacao> lista;
    for (ds->first(); !ds->eof(); ds->next()) {
        ConhecimentoDaRelacao b;
        b.destinatario = campoDaRelacao(ds, "Destinatario");
        b.conhecimento = campoDaRelacao(ds, "Conhecimento");
        b.emissao = ds->fieldByName(QStringLiteral("DataDeEmissao"))->asDateTime();
        b.volumes = ds->fieldByName(QStringLiteral("Volumes"))->asFloat();
        b.peso = ds->fieldByName(QStringLiteral("Peso"))->asFloat();
        b.valorDaNota = ds->fieldByName(QStringLiteral("ValorDaNota"))->asFloat();
        b.frete = ds->fieldByName(QStringLiteral("FreteTotal"))->asFloat();
        // Lancamento comes from a left join and is empty when no occurrence was posted for the
        // bill through this list. The description is joined separately, so it can be empty even
        // when this flag is true.
        b.temOcorrencia = !campoDaRelacao(ds, "Lancamento").trimmed().isEmpty();
        b.ocorrencia = campoDaRelacao(ds, "Descricao");
        b.responsavel = campoDaRelacao(ds, "Responsavel");
        lista.append(b);
    }
    return lista;
}

} // namespace

// A null broker falls back to the one in the shared connection module, which is how the registered
// screen is built; passing brokers connects it to another server. Widgets and signals are set up
// first and the opening reads come last, each with its own error handling, so the screen still
// opens when one of them fails.
TForm_FaturamentoPorRelacaoDeEntrega::TForm_FaturamentoPorRelacaoDeEntrega(remote::ConnectionBroker *operacional,
                                                                           remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent),
      m_operacional(operacional ? operacional : shell::dmConexao().ConnectionBroker_Operacional),
      m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca)
{
    setObjectName(QStringLiteral("Form_FaturamentoPorRelacaoDeEntrega"));
    setWindowTitle(t("Faturamento por Relação de Entrega"));
    // Closing the window destroys the object, so it has to be created with new, and a pointer kept
    // elsewhere is no longer valid after that.
    setAttribute(Qt::WA_DeleteOnClose);
    const QString geral = QStringLiteral("DataSetProvider_Geral");
    // A null statement marks a dataset whose command text is set by the method that uses it,
    // before each opening.
    const auto ds = [&](const char *nome, const char *sql) {
        return registers::novoDataSet(this, nome, m_operacional, geral, sql ? QString::fromUtf8(sql) : QString());
    };
    ClientDataSet_Cliente = ds("ClientDataSet_Cliente", ClienteParaCobranca);
    ClientDataSet_RelacaoDeEntrega = ds("ClientDataSet_RelacaoDeEntrega", nullptr);
    ClientDataSet_FilialCombo = ds("ClientDataSet_FilialCombo", FiliaisDoCombo);
    ClientDataSet_Filial = ds("ClientDataSet_Filial", FilialParaCabecalho);
    ClientDataSet_Geral = ds("ClientDataSet_Geral", nullptr);
    ClientDataSet_REImpressao = ds("ClientDataSet_REImpressao", RelacaoParaImpressao);
    ClientDataSet_RECImpressao = ds("ClientDataSet_RECImpressao", nullptr);

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    BitBtn_Selecionar = registers::novoBotao(this, "BitBtn_Selecionar", QStringLiteral("Selecionar Registros"),
                                             t("Seleciona Registros de Acordo com o Cliente e Período"));
    BitBtn_Configurar = registers::novoBotao(this, "BitBtn_Configurar", QStringLiteral("Configurar"), QStringLiteral("Configurar Impressora"));
    BitBtn_ImprimirRE = registers::novoBotao(this, "BitBtn_ImprimirRE", QStringLiteral("Imprimir RE"));
    // Stays disabled until a selection returns rows. The Enter key follows the same state in
    // keyPressEvent.
    BitBtn_ImprimirRE->setEnabled(false);
    BitBtn_Ajuda = registers::novoBotao(this, "BitBtn_Ajuda", QStringLiteral("Ajuda"));
    BitBtn_ImprimirListagem = registers::novoBotao(this, "BitBtn_ImprimirListagem", QStringLiteral("Imprimir listagem"),
                                                   QStringLiteral("Imprime a listagem de todas as RE's relacionadas"));
    BitBtn_Fechar = registers::novoBotao(this, "BitBtn_Fechar", QStringLiteral("&Fechar"));
    for (QPushButton *b : {BitBtn_Selecionar, BitBtn_Configurar, BitBtn_ImprimirRE, BitBtn_Ajuda, BitBtn_ImprimirListagem})
        barra->addWidget(b);
    barra->addStretch(1);
    barra->addWidget(BitBtn_Fechar);
    raiz->addLayout(barra);

    auto *topo = new QHBoxLayout;
    Edit_Cnpj = new QLineEdit(this);
    Edit_Cnpj->setObjectName(QStringLiteral("Edit_Cnpj"));
    // The CNPJ can only come from the client lookup, so no half-typed value reaches the statements
    // or the server.
    Edit_Cnpj->setReadOnly(true);
    Edit_RazaoSocial = new QLineEdit(this);
    Edit_RazaoSocial->setObjectName(QStringLiteral("Edit_RazaoSocial"));
    Edit_RazaoSocial->setReadOnly(true);
    BitBtn_Cliente = registers::novoBotao(this, "BitBtn_Cliente", QStringLiteral("..."));
    const auto data = [&](const char *nome) {
        auto *d = new cv::ui::DateEdit(this);
        d->setObjectName(QLatin1String(nome));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        return d;
    };
    DateTimePicker_Inicio = data("DateTimePicker_Inicio");
    DateTimePicker_Final = data("DateTimePicker_Final");
    topo->addWidget(new QLabel(QStringLiteral("Cnpj"), this));
    topo->addWidget(Edit_Cnpj);
    topo->addWidget(Edit_RazaoSocial, 1);
    topo->addWidget(BitBtn_Cliente);
    topo->addWidget(new QLabel(QStringLiteral("De"), this));
    topo->addWidget(DateTimePicker_Inicio);
    topo->addWidget(new QLabel(t("Até"), this));
    topo->addWidget(DateTimePicker_Final);
    raiz->addLayout(topo);

    Panel_Cnh = new QWidget(this);
    Panel_Cnh->setObjectName(QStringLiteral("Panel_Cnh"));
    auto *gera = new QHBoxLayout(Panel_Cnh);
    CurrencyEdit_Desconto = new QDoubleSpinBox(Panel_Cnh);
    CurrencyEdit_Desconto->setObjectName(QStringLiteral("CurrencyEdit_Desconto"));
    // The spin box clamps to this range, so the discount sent to the server lies between 0 and 100
    // with two decimals.
    CurrencyEdit_Desconto->setRange(0, 100);
    CurrencyEdit_Desconto->setDecimals(2);
    CurrencyEdit_Desconto->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    CheckBox_Processa = new QCheckBox(QStringLiteral("Desconto para TODAS as RE's"), Panel_Cnh);
    CheckBox_Processa->setObjectName(QStringLiteral("CheckBox_Processa"));
    ComboBox_Filial = new QComboBox(Panel_Cnh);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    BitBtn_Processa = registers::novoBotao(Panel_Cnh, "BitBtn_Processa", QStringLiteral("Gerar Conhecimento"), QStringLiteral("Emitir Conhecimento"));
    gera->addWidget(new QLabel(QStringLiteral("Desconto em %"), Panel_Cnh));
    gera->addWidget(CurrencyEdit_Desconto);
    gera->addWidget(CheckBox_Processa);
    gera->addWidget(new QLabel(QStringLiteral("CTRC p/ Filial"), Panel_Cnh));
    gera->addWidget(ComboBox_Filial);
    gera->addWidget(BitBtn_Processa);
    gera->addStretch(1);
    // The charge options appear only after Selecionar has found lists to charge.
    Panel_Cnh->setVisible(false);
    raiz->addWidget(Panel_Cnh);

    auto *impressao = new QHBoxLayout;
    CheckBox_Uma = new QCheckBox(QStringLiteral("Imprime Somente RE Selecionada"), this);
    CheckBox_Uma->setObjectName(QStringLiteral("CheckBox_Uma"));
    CheckBox_Uma->setChecked(true);
    ComboBox_Ordem = new QComboBox(this);
    ComboBox_Ordem->setObjectName(QStringLiteral("ComboBox_Ordem"));
    // ImprimeRE compares the chosen text with the first of these labels to pick the order.
    // Changing the wording here alone would silently send every printout to number order.
    ComboBox_Ordem->addItems({t("Destinatário"), QStringLiteral("Nota")});
    CheckBox_Frete = new QCheckBox(QStringLiteral("Imprime Frete"), this);
    CheckBox_Frete->setObjectName(QStringLiteral("CheckBox_Frete"));
    CheckBox_Frete->setChecked(true);
    ProgressBar_Cnh = new QProgressBar(this);
    ProgressBar_Cnh->setObjectName(QStringLiteral("ProgressBar_Cnh"));
    ProgressBar_Cnh->setValue(0);
    RxCalcEdit_Etapa = new QSpinBox(this);
    RxCalcEdit_Etapa->setObjectName(QStringLiteral("RxCalcEdit_Etapa"));
    // A QSpinBox stops at 99 by default and would clamp any higher step reported during printing.
    RxCalcEdit_Etapa->setRange(0, 1000000);
    RxCalcEdit_Etapa->setReadOnly(true);
    impressao->addWidget(CheckBox_Uma);
    impressao->addWidget(new QLabel(QStringLiteral("Ordem"), this));
    impressao->addWidget(ComboBox_Ordem);
    impressao->addWidget(CheckBox_Frete);
    impressao->addWidget(ProgressBar_Cnh, 1);
    impressao->addWidget(new QLabel(QStringLiteral("Etapa"), this));
    impressao->addWidget(RxCalcEdit_Etapa);
    raiz->addLayout(impressao);

    DBGrid_RE = registers::novaGrade(this, "DBGrid_RE", ClientDataSet_RelacaoDeEntrega,
                                     {{QStringLiteral("Filial"), QStringLiteral("Filial"), 50, {}},
                                      {QStringLiteral("Serie"), t("Série"), 60, {}},
                                      {QStringLiteral("RelacaoDeEntrega"), QStringLiteral("RE"), 90, {}},
                                      {QStringLiteral("Nome"), QStringLiteral("Nome"), 300, {}},
                                      {QStringLiteral("Emissao"), t("Emissão"), 90, QStringLiteral("dd/mm/yyyy")},
                                      {QStringLiteral("ReFaturado"), QStringLiteral("Processado"), 80, {}}});
    // The rows are not for typing: ReFaturado changes only when geraDaLinha posts an accepted
    // charge.
    DBGrid_RE->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_RE->setSelectionBehavior(QAbstractItemView::SelectRows);
    raiz->addWidget(DBGrid_RE, 1);

    connect(BitBtn_Cliente, &QPushButton::clicked, this, &TForm_FaturamentoPorRelacaoDeEntrega::BitBtn_ClienteClick);
    connect(BitBtn_Selecionar, &QPushButton::clicked, this, &TForm_FaturamentoPorRelacaoDeEntrega::Selecionar);
    // editingFinished fires both on Enter and when the focus leaves. With the focus still in the
    // field nothing happens, so the search runs only once the user has moved on.
    connect(DateTimePicker_Final, &QDateEdit::editingFinished, this, [this] {
        if (!DateTimePicker_Final->hasFocus())
            Selecionar();
    });
    connect(BitBtn_Processa, &QPushButton::clicked, this, &TForm_FaturamentoPorRelacaoDeEntrega::BitBtn_ProcessaClick);
    connect(BitBtn_ImprimirRE, &QPushButton::clicked, this, &TForm_FaturamentoPorRelacaoDeEntrega::ImprimirRE);
    connect(BitBtn_ImprimirListagem, &QPushButton::clicked, this, &TForm_FaturamentoPorRelacaoDeEntrega::dxBarButton1Click);
    connect(BitBtn_Configurar, &QPushButton::clicked, this, [] {
        print::TextJob job;
        job.setup();
    });
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
    // A double click on an empty grid, or before the first selection, does nothing.
    connect(DBGrid_RE, &QTableView::doubleClicked, this, [this] {
        if (ClientDataSet_RelacaoDeEntrega->active() && !ClientDataSet_RelacaoDeEntrega->isEmpty())
            ImprimirRE();
    });
    resize(980, 560);

    // opening: the server's date, the branches, the session's branch preselected by its code
    QDate hoje = QDate::currentDate();
    try {
        // The server's date is preferred so that a wrong workstation clock does not set the
        // period. If the call fails or its answer is not a valid date, the workstation's date
        // stays.
        const QDate servidor = m_licenca->appServer().call(QStringLiteral("DataDoServidor")).toDate();
        if (servidor.isValid())
            hoje = servidor;
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    DateTimePicker_Inicio->setDate(hoje);
    DateTimePicker_Final->setDate(hoje);
    try {
        // Each item is the branch code, two blanks and the Sigla text. The code must come first,
        // because filialDoCombo cuts it back out of the item by position.
        ClientDataSet_FilialCombo->open();
        for (ClientDataSet_FilialCombo->first(); !ClientDataSet_FilialCombo->eof(); ClientDataSet_FilialCombo->next())
            ComboBox_Filial->addItem(campoDaRelacao(ClientDataSet_FilialCombo, "Filial") + QStringLiteral("  ") +
                                     campoDaRelacao(ClientDataSet_FilialCombo, "Sigla"));
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    const QString sessao = shell::Config().Filial.trimmed();
    // Index 0 is the fallback when the session's branch is not in the combo. With no items at all,
    // the index becomes -1 and the branch code is empty.
    int escolhida = 0;
    for (int i = 0; i < ComboBox_Filial->count(); ++i)
        if (ComboBox_Filial->itemText(i).left(2) == sessao)
            escolhida = i;
    ComboBox_Filial->setCurrentIndex(ComboBox_Filial->count() ? escolhida : -1);
    // The listing reads the branch heading without opening it, so it has to be loaded before any
    // button is used.
    abreFilial(filialDoCombo());
    ComboBox_Ordem->setCurrentIndex(1);
}

// Takes the two-character code from the front of the item: "01  ABC" gives "01". An empty combo
// gives an empty text.
QString TForm_FaturamentoPorRelacaoDeEntrega::filialDoCombo() const { return ComboBox_Filial->currentText().left(2); }

// Reopens the heading dataset for one branch; it is closed first so that the new parameter is used
// in a fresh read. A failure is shown and not passed on, so the callers continue.
void TForm_FaturamentoPorRelacaoDeEntrega::abreFilial(const QString &filial)
{
    try {
        ClientDataSet_Filial->close();
        ClientDataSet_Filial->setParam(QStringLiteral("P0"), filial);
        ClientDataSet_Filial->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

void TForm_FaturamentoPorRelacaoDeEntrega::BitBtn_ClienteClick()
{
    const QString cnpj = shell::ConsultaClienteBasica(QString(), QString(), QString());
    // An empty result means the lookup returned no client, and the one on the screen is kept.
    if (cnpj.isEmpty())
        return;
    try {
        ClientDataSet_Cliente->close();
        ClientDataSet_Cliente->setParam(QStringLiteral("P0"), cnpj);
        ClientDataSet_Cliente->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    // The fields change only after the client was read, so a failed read does not put the new CNPJ
    // on the screen.
    Edit_Cnpj->setText(cnpj);
    Edit_RazaoSocial->setText(campoDaRelacao(ClientDataSet_Cliente, "RazaoSocial"));
    DateTimePicker_Inicio->setFocus();
}

void TForm_FaturamentoPorRelacaoDeEntrega::Selecionar()
{
    data::ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    try {
        // Declared inside the try block, so the notice is already closed when the handler shows
        // its message.
        EsperaDaRelacao espera(QStringLiteral("Aguarde! Pesquisando Relação de Entregas"));
        re->close();
        re->setCommandText(QString::fromUtf8(RelacoesDoCliente));
        re->setParam(QStringLiteral("Filial"), filialDoCombo());
        re->setParam(QStringLiteral("DataIni"), QDateTime(DateTimePicker_Inicio->date(), QTime(0, 0)));
        re->setParam(QStringLiteral("DataFim"), QDateTime(DateTimePicker_Final->date(), QTime(0, 0)));
        // The client is matched as the sender of the bills in the list.
        re->setParam(QStringLiteral("Remetente"), Edit_Cnpj->text());
        re->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    // The same flag drives the charge panel and the print button, so an empty result also
    // withdraws the actions offered by the previous one.
    const bool linhas = !re->isEmpty();
    Panel_Cnh->setVisible(linhas);
    // With a maximum of zero, QProgressBar shows its endless busy animation; at least 1 keeps an
    // empty selection at a still, empty bar.
    ProgressBar_Cnh->setMaximum(std::max(1, re->recordCount()));
    ProgressBar_Cnh->setValue(0);
    BitBtn_ImprimirRE->setEnabled(linhas);
    if (!linhas)
        ui::showMessage(t("Não há Relação de Entrega para o Período/Cliente!"));
}

// Names the current row for questions and refusals: branch 01, series "A " and number 000123 give
// 01-A-000123.
QString TForm_FaturamentoPorRelacaoDeEntrega::nomeDaLinha() const
{
    const data::ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    return campoDaRelacao(re, "Filial") + u'-' + campoDaRelacao(re, "Serie").trimmed() + u'-' + campoDaRelacao(re, "RelacaoDeEntrega");
}

// The issuing branch's CNPJ goes as argument 6: the heading dataset is read again for the
// branch chosen now, not left on the one a printout loaded.
QVariant TForm_FaturamentoPorRelacaoDeEntrega::geraDaLinha()
{
    data::ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    const QString filial = filialDoCombo();
    abreFilial(filial);
    // Holds either the server's own answer or the text of a remote error, so the caller handles a
    // refusal and a failed call in the same way.
    QVariant r;
    try {
        // The arguments are positional. The fourth is the session's branch and the eighth the
        // branch chosen in the combo to issue the bill; they may differ, so the two must not be
        // swapped.
        r = m_operacional->appServer().call(
            QStringLiteral("FaturamentoPorRE"),
            {campoDaRelacao(re, "Filial"), campoDaRelacao(re, "Serie"), campoDaRelacao(re, "RelacaoDeEntrega"), shell::Config().Filial,
             Edit_Cnpj->text(), campoDaRelacao(ClientDataSet_Filial, "Cnpj"), CurrencyEdit_Desconto->value(), filial,
             shell::Config().Login.trimmed()});
    } catch (const data::RemoteError &e) {
        r = e.message();
    }
    // The type is tested before the value because QVariant turns most non-empty texts into true.
    // Without it, an error message would be taken for a successful charge.
    if (r.metaType().id() == QMetaType::Bool && r.toBool()) {
        // The row is updated in place, so the grid shows the list as processed without a new
        // selection, and a later run for all lists passes over it.
        re->edit();
        re->fieldByName(QStringLiteral("ReFaturado"))->setAsString(QStringLiteral("SIM"));
        re->post();
    }
    return r;
}

// Charges the current row, or the lists still open when the box for all is checked, after asking
// for confirmation with the discount in the question.
void TForm_FaturamentoPorRelacaoDeEntrega::BitBtn_ProcessaClick()
{
    data::ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    if (!re->active() || re->isEmpty())
        return;
    EsperaDaRelacao espera(QStringLiteral("Aguarde...Gerando Conhecimento(s) da(s) RE(s)"));
    // The loop below lets pending events in, and a new selection at that point would reopen the
    // dataset it is walking through.
    BitBtn_Selecionar->setEnabled(false);
    BitBtn_ImprimirRE->setEnabled(false);
    const QString desconto = text::floatToStr(CurrencyEdit_Desconto->value());
    // Repeats the check made in geraDaLinha: only a true of type bool counts as success, never a
    // text.
    const auto ok = [](const QVariant &r) { return r.metaType().id() == QMetaType::Bool && r.toBool(); };
    // Keeps the server's words when there are any; an answer without text gets a general sentence,
    // so the message box is never blank.
    const auto motivo = [](const QVariant &r) {
        const QString s = r.toString().trimmed();
        return s.isEmpty() ? t("O Conhecimento não foi gerado.") : s;
    };
    if (!CheckBox_Processa->isChecked()) {
        if (ui::askYesNo(t("Gera Conhecimento para a RE nº ") + nomeDaLinha() + QStringLiteral(" com Desconto de ") + desconto +
                         QStringLiteral(" %"))) {
            const QVariant r = geraDaLinha();
            if (!ok(r))
                ui::showMessage(motivo(r));
        }
    } else if (ui::askYesNo(QStringLiteral("Gera Conhecimento de TODAS as RE(s) com Desconto de ") + desconto + QStringLiteral(" %"))) {
        // Refusals are gathered and shown together at the end, one per line, so one refused list
        // neither stops the run nor waits for a click.
        QStringList recusas;
        for (re->first(); !re->eof(); re->next()) {
            // Lets the progress bar repaint while the loop holds the main thread.
            QApplication::processEvents();
            // Counts each list, including those skipped below, because the maximum is the number
            // of rows. With lists at SIM, NAO and NAO, the bar moves three steps and two lists are
            // sent.
            ProgressBar_Cnh->setValue(ProgressBar_Cnh->value() + 1);
            // Only an exact NAO is sent to the server; any other value, an empty one included, is
            // passed over.
            if (campoDaRelacao(re, "ReFaturado").trimmed() != QLatin1String("NAO"))
                continue;
            const QVariant r = geraDaLinha();
            // The cursor is still on the refused row, so nomeDaLinha names the right list.
            if (!ok(r))
                recusas << t("RE nº ") + nomeDaLinha() + QStringLiteral(": ") + motivo(r);
        }
        if (!recusas.isEmpty())
            ui::showMessage(recusas.join(u'\n'));
    }
    BitBtn_Selecionar->setEnabled(true);
    BitBtn_ImprimirRE->setEnabled(true);
}

// A list still awaiting printing is marked once its summary went out; the server marks only
// the session branch's lists, so another branch's list is left as it is.
void TForm_FaturamentoPorRelacaoDeEntrega::marcaImpressa()
{
    data::ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    // The key is read from the grid's current row, so this has to run before the cursor moves to
    // the next list.
    const QString filial = campoDaRelacao(re, "Filial"), serie = campoDaRelacao(re, "Serie"), numero = campoDaRelacao(re, "RelacaoDeEntrega");
    try {
        ClientDataSet_Geral->close();
        ClientDataSet_Geral->setCommandText(QString::fromUtf8(SituacaoDaRelacao));
        ClientDataSet_Geral->setParam(QStringLiteral("P0"), filial);
        ClientDataSet_Geral->setParam(QStringLiteral("P1"), serie);
        ClientDataSet_Geral->setParam(QStringLiteral("P2"), numero);
        ClientDataSet_Geral->open();
        // Only a list still waiting to be printed goes on. Printing it again later finds another
        // status and changes nothing.
        if (ClientDataSet_Geral->isEmpty() || ClientDataSet_Geral->field(0)->asString().trimmed() != QLatin1String("AGUARDANDO IMPRESSAO"))
            return;
        if (filial.trimmed() != shell::Config().Filial.trimmed())
            return;
        m_operacional->appServer().call(QStringLiteral("AtualizaSituacaoRE"), {filial, serie, numero});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

// Prints the summary of the current row alone, or goes on through the rows that follow when the
// box for a single list is unchecked.
void TForm_FaturamentoPorRelacaoDeEntrega::ImprimirRE()
{
    data::ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    if (!re->active() || re->isEmpty())
        return;
    // Read again for the branch selected now, since it may have changed since the heading was last
    // loaded.
    abreFilial(filialDoCombo());
    const QString ordem = ComboBox_Ordem->currentText().trimmed();
    if (CheckBox_Uma->isChecked()) {
        // SIM asks for the preview; the loop below passes NAO, so a run over several lists does
        // not ask for one each time.
        ImprimeRE(QStringLiteral("SIM"), ordem);
        return;
    }
    for (; !re->eof(); re->next())
        ImprimeRE(QStringLiteral("NAO"), ordem);
}

// Reads everything for one summary first and prints afterwards. A remote error in any of the reads
// returns before the print job exists, so no partial summary goes out and the list's status stays
// as it was.
void TForm_FaturamentoPorRelacaoDeEntrega::ImprimeRE(const QString &preview, const QString &ordem)
{
    data::ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    const QString filial = campoDaRelacao(re, "Filial"), serie = campoDaRelacao(re, "Serie"), numero = campoDaRelacao(re, "RelacaoDeEntrega");
    // Step 1 covers the reads; imprimeResumo reports the later steps through the callback passed
    // to it.
    RxCalcEdit_Etapa->setValue(1);
    int entregas = 0;
    QList<ConhecimentoDaRelacao> conhecimentos;
    try {
        {
            EsperaDaRelacao espera(QStringLiteral("Aguarde! Preparando para Imprimir a RE"));
            ClientDataSet_REImpressao->close();
            ClientDataSet_REImpressao->setParam(QStringLiteral("P0"), filial);
            ClientDataSet_REImpressao->setParam(QStringLiteral("P1"), serie);
            ClientDataSet_REImpressao->setParam(QStringLiteral("P2"), numero);
            ClientDataSet_REImpressao->open();
        }
        // Compared with the same translated label that filled the combo. Any other text gives the
        // order by bill number.
        const bool porDestinatario = ordem == t("Destinatário");
        ClientDataSet_RECImpressao->close();
        // The order is put into the statement's text, so the command must be set again for each
        // printout, before the parameters.
        ClientDataSet_RECImpressao->setCommandText(
            QString::fromUtf8(ConhecimentosDaRelacao).arg(QLatin1String(porDestinatario ? OrdemPorDestinatario : OrdemPorNota)));
        ClientDataSet_RECImpressao->setParam(QStringLiteral("Filial"), filial);
        ClientDataSet_RECImpressao->setParam(QStringLiteral("Serie"), serie);
        ClientDataSet_RECImpressao->setParam(QStringLiteral("RelacaoDeEntrega"), numero);
        ClientDataSet_RECImpressao->setParam(QStringLiteral("CnpjResponsavelPeloFrete"), Edit_Cnpj->text());
        ClientDataSet_RECImpressao->open();
        // Copied out at once, so the printing works on the list and not on the dataset's cursor.
        conhecimentos = conhecimentosLidos(ClientDataSet_RECImpressao);
        ClientDataSet_Geral->close();
        ClientDataSet_Geral->setCommandText(QString::fromUtf8(EntregasDaRelacao));
        ClientDataSet_Geral->setParam(QStringLiteral("P0"), filial);
        ClientDataSet_Geral->setParam(QStringLiteral("P1"), serie);
        ClientDataSet_Geral->setParam(QStringLiteral("P2"), numero);
        ClientDataSet_Geral->setParam(QStringLiteral("P3"), Edit_Cnpj->text());
        ClientDataSet_Geral->open();
        // One row for each distinct sender and recipient pair: five bills for two recipients count
        // as two deliveries. It is taken here because marcaImpressa reuses this dataset.
        entregas = ClientDataSet_Geral->recordCount();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    FilialDoCabecalho cabecalho{campoDaRelacao(ClientDataSet_Filial, "RazaoSocial"), campoDaRelacao(ClientDataSet_Filial, "Cnpj"),
                                campoDaRelacao(ClientDataSet_Filial, "Inscricao"), enderecoDaRelacao(ClientDataSet_Filial)};
    // The CNPJ comes from the screen and the rest from the dataset loaded by BitBtn_ClienteClick,
    // which set both together.
    ClienteDaRelacao cliente{Edit_Cnpj->text(), campoDaRelacao(ClientDataSet_Cliente, "RazaoSocial"),
                             campoDaRelacao(ClientDataSet_Cliente, "Inscricao"), enderecoDaRelacao(ClientDataSet_Cliente)};
    const data::ClientDataSet *ri = ClientDataSet_REImpressao;
    // Plate, driver code and issue date come from the grid's row; the driver's name and address
    // come from the list read above.
    RelacaoImpressa impressa{numero, campoDaRelacao(re, "Placa"), campoDaRelacao(re, "Motorista"), campoDaRelacao(ri, "Nome"),
                             re->fieldByName(QStringLiteral("Emissao"))->asDateTime(), enderecoDaRelacao(ri)};
    print::TextJob job(folhaDoResumo(preview == QLatin1String("SIM"), numero));
    job.open();
    imprimeResumo(job, cabecalho, cliente, impressa, conhecimentos, entregas, CheckBox_Frete->isChecked(),
                  [this](int etapa) { RxCalcEdit_Etapa->setValue(etapa); });
    // The list is marked only when the job reports success on closing; otherwise it keeps its
    // status and can still be printed as pending.
    if (job.close())
        marcaImpressa();
}

// Prints one listing of the lists in the grid with their bills. All the data is gathered first, so
// an error while reading leaves nothing printed.
void TForm_FaturamentoPorRelacaoDeEntrega::dxBarButton1Click()
{
    data::ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    if (!re->active() || re->isEmpty())
        return;
    QList<RelacaoDaListagem> relacoes;
    // The loop moves the grid's own cursor, and the grid would otherwise follow it row by row.
    // Each way out after this point has to turn the updates on again, the error path included.
    DBGrid_RE->setUpdatesEnabled(false);
    try {
        for (re->first(); !re->eof(); re->next()) {
            RelacaoDaListagem l;
            l.numero = campoDaRelacao(re, "RelacaoDeEntrega");
            // The totals of notes and deliveries were already counted by the selection; they are
            // not recounted from the bills read below.
            l.notas = re->fieldByName(QStringLiteral("Notas"))->asInteger();
            l.entregas = re->fieldByName(QStringLiteral("Entregas"))->asInteger();
            ClientDataSet_Geral->close();
            // One read for each list in the grid, ordered by bill number whatever the order combo
            // says.
            ClientDataSet_Geral->setCommandText(QString::fromUtf8(ConhecimentosDaRelacao).arg(QLatin1String(OrdemPorNota)));
            ClientDataSet_Geral->setParam(QStringLiteral("Filial"), campoDaRelacao(re, "Filial"));
            ClientDataSet_Geral->setParam(QStringLiteral("Serie"), campoDaRelacao(re, "Serie"));
            ClientDataSet_Geral->setParam(QStringLiteral("RelacaoDeEntrega"), l.numero);
            ClientDataSet_Geral->setParam(QStringLiteral("CnpjResponsavelPeloFrete"), Edit_Cnpj->text());
            ClientDataSet_Geral->open();
            l.conhecimentos = conhecimentosLidos(ClientDataSet_Geral);
            relacoes.append(l);
        }
    } catch (const data::RemoteError &e) {
        // Repainting is restored before the message, so the grid is not frozen behind it.
        DBGrid_RE->setUpdatesEnabled(true);
        ui::showMessage(e.message());
        return;
    }
    const FilialDoCabecalho cabecalho{campoDaRelacao(ClientDataSet_Filial, "RazaoSocial"), campoDaRelacao(ClientDataSet_Filial, "Cnpj"),
                                      campoDaRelacao(ClientDataSet_Filial, "Inscricao"), enderecoDaRelacao(ClientDataSet_Filial)};
    // The name passed to the sheet is cut to 60 characters, while the listing itself receives it
    // in full.
    print::TextJob job(folhaDaListagem(Edit_RazaoSocial->text().trimmed().left(60)));
    job.open();
    imprimeListagem(job, cabecalho, Edit_Cnpj->text(), Edit_RazaoSocial->text(), relacoes, CheckBox_Frete->isChecked());
    // The result is not used: a listing, unlike a summary, does not mark any list as printed.
    job.close();
    // The loop left the cursor past the last row. Going back gives the other actions, which read
    // the current row, a list to work on.
    re->first();
    DBGrid_RE->setUpdatesEnabled(true);
}

// Gets the keys that the focused child did not use.
void TForm_FaturamentoPorRelacaoDeEntrega::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter prints only while the button is enabled, and is consumed in either case, so it
        // does not travel on to the parent window.
        if (BitBtn_ImprimirRE->isEnabled())
            BitBtn_ImprimirRE->click();
        return;
    case Qt::Key_F1:
        BitBtn_Ajuda->click();
        return;
    default:
        // The shared helper is tried first, and only a key it did not handle goes on to the
        // default treatment.
        if (!registers::fechaOuCaptura(this, e, BitBtn_Fechar))
            QWidget::keyPressEvent(e);
    }
}

// Registers the two screens under the names by which they are opened. Each factory makes a new
// instance with default arguments, so the delivery list screen takes its brokers from the shared
// connection module. This has to run before either screen is requested by name.
void registraTelasDaRelacao()
{
    ui::registerScreen(QStringLiteral("TForm_FaturamentoPorRelacaoDeEntrega"), [] { return new TForm_FaturamentoPorRelacaoDeEntrega; });
    ui::registerScreen(QStringLiteral("TForm_NotasParaFaturamento"), [] { return new TForm_NotasParaFaturamento; });
}

} // namespace cv::billing::relacao
