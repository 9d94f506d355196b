/*
 * Prints the cheque report and holds the screen that asks for its filters. The screen turns its
 * fields into a positional argument list, sends it to the server's ConsultaCheques and hands the
 * returned packet, with a header made from the same arguments, to RelatorioDeCheques. That class
 * lays the rows out by bank, agency and account and adds up two running totals in the band
 * callbacks, so the totals depend on the bands being printed in order. On the screen, aplicaMarcas
 * keeps the check boxes and the fields they govern consistent.
 */
#include "finance/cheques/RelatorioDeCheques.h"
#include "platform/ui/DateEdit.h"

#include "finance/accounts/Comum.h"
#include "finance/cheques/ConsultasDosCheques.h"
#include "finance/cheques/RegrasDosCheques.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::finance::cheques {

using contas::comum::nomeado;
using contas::comum::protegido;
using contas::comum::textoDoCampo;
using data::ClientDataSet;
using print::ReportItem;

namespace {

QString u8r(const char *s) { return QString::fromUtf8(s); }
const QString kTotal = QStringLiteral("#,###,###0.00");
// Cheques in these two states are still listed, but their value stays out of both totals.
bool foraDoTotal(const QString &situacao)
{
    return situacao == QLatin1String(situacao::Cancelado) || situacao == QLatin1String(situacao::Desvinculado);
}
// Positions are in millimetres inside the band. The top is fixed at 0.5, so a band with several
// lines has to move its items afterwards, as the page header does.
ReportItem rotuloDoRelatorio(const QString &nome, double x, double w, const QString &texto, bool negrito = false)
{
    print::FontSpec f;
    f.pointSize = 8;
    f.bold = negrito;
    return ReportItem::label(nome, QRectF(x, 0.5, w, 4), texto, f);
}
// Starts as an empty label to take over its place and font, then becomes an expression whose text
// is computed from the row source.
ReportItem campoDoRelatorio(const QString &nome, double x, double w, std::function<QString(const print::RowSource *)> valor,
                            Qt::Alignment a = Qt::AlignLeft)
{
    ReportItem i = rotuloDoRelatorio(nome, x, w, QString());
    i.kind = ReportItem::Kind::Expression;
    i.expression = std::move(valor);
    i.align = a | Qt::AlignTop;
    return i;
}
// A NULL date, such as the compensation date of a cheque not yet cleared, prints as blank.
QString dataDoRelatorio(const QVariant &v) { return v.isNull() || !v.isValid() ? QString() : v.toDate().toString(QStringLiteral("dd/MM/yyyy")); }

} // namespace

// The report gets a raw pointer to m_linhas and its callbacks capture this, so the object must
// stay where it is, and alive, for as long as the report is in use.
RelatorioDeCheques::RelatorioDeCheques(const data::DataPacket &dados, const CabecalhoDoRelatorio &h, const QDateTime &agora)
    : m_linhas(std::make_unique<print::PacketRowSource>(dados)), m_report(std::make_unique<print::Report>())
{
    print::Report &r = *m_report;
    r.setup = print::PageSetup::letter();
    r.setup.title = u8r("Relatório de Cheques");
    r.setClock(agora);
    r.setData(m_linhas.get());
    // Every run starts from zero, so a repeated run does not add to the sums of the one before.
    r.beforePrint = [this] { m_totalGeral = m_totalDaConta = 0; };

    print::FontSpec titulo;
    titulo.pointSize = 12;
    titulo.bold = true;
    r.pageHeader.enabled = r.columnHeader.enabled = r.summary.enabled = true;
    r.pageHeader.heightMm = 26;
    r.pageHeader.items = {
        ReportItem::label(QStringLiteral("Titulo"), QRectF(60, 1, 80, 6), u8r("Relatório de Cheques"), titulo),
        ReportItem::systemData(QStringLiteral("Pagina"), QRectF(160, 1, 35, 4), print::SystemData::PageNumber, u8r("Página: ")),
        ReportItem::systemData(QStringLiteral("DataHora"), QRectF(160, 5, 35, 4), print::SystemData::DateTime),
        rotuloDoRelatorio(QStringLiteral("Numeros"), 0, 90, u8r("Cheque Número ") + h.chequeInicial + u8r(" a ") + h.chequeFinal),
        rotuloDoRelatorio(QStringLiteral("Filial"), 100, 90, u8r("Filial: ") + h.filial),
        rotuloDoRelatorio(QStringLiteral("Lancamento"), 0, 90, h.lancamento.isEmpty() ? QString() : u8r("Lançamento.: ") + h.lancamento),
        rotuloDoRelatorio(QStringLiteral("Compensacao"), 0, 90, h.compensacao.isEmpty() ? QString() : u8r("Compensação: ") + h.compensacao),
        rotuloDoRelatorio(QStringLiteral("BomPara"), 0, 90, h.bomPara.isEmpty() ? QString() : u8r("Bom Para...: ") + h.bomPara),
    };
    // Items 0 to 2 keep their own places. Items 3 and 4 share the line at 8 mm, one at the left
    // and one from x 100; 5, 6 and 7 go to 16, 20 and 24 mm. The rule works by index, so inserting
    // or reordering header items means adapting it.
    for (int i = 3; i < r.pageHeader.items.size(); ++i)
        r.pageHeader.items[i].rectMm.moveTop(8 + 4 * (i == 4 ? 0 : i - 3));
    r.columnHeader.heightMm = 5;
    r.columnHeader.items = {rotuloDoRelatorio(QStringLiteral("HCheque"), 0, 18, QStringLiteral("Cheque"), true),
                            rotuloDoRelatorio(QStringLiteral("HLcto"), 20, 20, QStringLiteral("Data Lcto."), true),
                            rotuloDoRelatorio(QStringLiteral("HComp"), 42, 20, QStringLiteral("Data Comp."), true),
                            rotuloDoRelatorio(QStringLiteral("HPortador"), 64, 52, QStringLiteral("Portador"), true),
                            rotuloDoRelatorio(QStringLiteral("HValor"), 118, 22, QStringLiteral("Valor"), true),
                            rotuloDoRelatorio(QStringLiteral("HBomPara"), 142, 20, QStringLiteral("Bom Para"), true),
                            rotuloDoRelatorio(QStringLiteral("HSituacao"), 163, 33, u8r("Situação"), true)};

    // Bank and agency print nothing of their own, with bands of height 0. They are there as outer
    // groups, so that the same account number in two banks or agencies is not taken as one
    // account.
    print::Group banco, agencia, conta;
    banco.field = QStringLiteral("Banco");
    banco.header.heightMm = 0;
    banco.footer.heightMm = 0;
    agencia.field = QStringLiteral("Agencia");
    agencia.header.heightMm = 0;
    agencia.footer.heightMm = 0;
    conta.field = QStringLiteral("ContaCorrente");
    conta.header.heightMm = 5;
    // The returned function keeps only a view of the field name, not a copy, so the argument must
    // be a literal or otherwise outlive the report.
    const auto texto = [](const char *campo) {
        return [nome = QLatin1String(campo)](const print::RowSource *l) { return l->value(nome).toString().trimmed(); };
    };
    conta.header.items = {rotuloDoRelatorio(QStringLiteral("RBanco"), 0, 12, QStringLiteral("Banco:"), true),
                          campoDoRelatorio(QStringLiteral("Banco"), 12, 80, texto("Banco")),
                          rotuloDoRelatorio(QStringLiteral("RAgencia"), 94, 16, u8r("Agência:"), true),
                          campoDoRelatorio(QStringLiteral("Agencia"), 110, 30, texto("Agencia")),
                          rotuloDoRelatorio(QStringLiteral("RConta"), 142, 12, QStringLiteral("Conta:"), true),
                          campoDoRelatorio(QStringLiteral("Conta"), 154, 40, texto("ContaCorrente"))};
    // The account's sum starts again before its first cheque is added.
    conta.header.beforePrint = [this](print::Band &) {
        m_totalDaConta = 0;
        return true;
    };
    conta.footer.heightMm = 6;
    conta.footer.items = {rotuloDoRelatorio(QStringLiteral("TotalDaConta"), 80, 70, QString(), true)};
    // The footer text is filled in here because the sum is complete only after the account's last
    // cheque. The item is found by its name, which must stay equal to the one given in
    // footer.items.
    conta.footer.beforePrint = [this](print::Band &b) {
        b.item(QStringLiteral("TotalDaConta"))->text = u8r("Total da Conta Bancária:") + text::formatFloat(kTotal, m_totalDaConta);
        m_totalDaConta = 0;
        return true;
    };
    r.groups = {banco, agencia, conta};

    r.detail.heightMm = 4.5;
    // A NULL value prints as blank, not as zero.
    const auto valor = [](const print::RowSource *l) {
        const QVariant v = l->value(QStringLiteral("Valor"));
        return v.isNull() || !v.isValid() ? QString() : text::formatFloat(u",#0.00", v.toDouble());
    };
    r.detail.items = {campoDoRelatorio(QStringLiteral("Cheque"), 0, 18, texto("Cheque")),
                      campoDoRelatorio(QStringLiteral("DataDeLancamento"), 20, 20,
                                       [](const print::RowSource *l) { return dataDoRelatorio(l->value(QStringLiteral("DataDeLancamento"))); }),
                      campoDoRelatorio(QStringLiteral("DataDeCompensacao"), 42, 20,
                                       [](const print::RowSource *l) { return dataDoRelatorio(l->value(QStringLiteral("DataDeCompensacao"))); }),
                      campoDoRelatorio(QStringLiteral("Portador"), 64, 52, texto("Portador")),
                      campoDoRelatorio(QStringLiteral("Valor"), 118, 22, valor, Qt::AlignRight),
                      campoDoRelatorio(QStringLiteral("Vencimento"), 142, 20,
                                       [](const print::RowSource *l) { return dataDoRelatorio(l->value(QStringLiteral("Vencimento"))); }),
                      campoDoRelatorio(QStringLiteral("Situacao"), 163, 33, texto("Situacao"))};
    // The only place where the totals grow, once per detail band and from the current row of
    // m_linhas. For cheques of 100.00 compensated, 50.00 cancelled and 30.00 printed, the three
    // rows are listed and the account shows 130.00. A NULL value counts as 0.
    r.detail.beforePrint = [this](print::Band &) {
        if (!foraDoTotal(m_linhas->value(QStringLiteral("Situacao")).toString().trimmed())) {
            const double v = m_linhas->value(QStringLiteral("Valor")).toDouble();
            m_totalDaConta += v;
            m_totalGeral += v;
        }
        return true;
    };
    print::SubDetail historico;
    // The history comes nested in each cheque row under this field name, which must match the
    // packet's; each of its records prints one indented line below the cheque.
    historico.nestedField = QStringLiteral("SQLDataSet_ConsultaChequesObs");
    historico.header.heightMm = 0;
    historico.footer.heightMm = 0;
    historico.detail.heightMm = 4;
    historico.detail.items = {campoDoRelatorio(QStringLiteral("Observacao"), 20, 170, texto("Observacao"))};
    r.subDetails = {historico};

    r.summary.heightMm = 7;
    r.summary.items = {rotuloDoRelatorio(QStringLiteral("TotalGeral"), 80, 70, QString(), true)};
    // The account bands reset only m_totalDaConta, so m_totalGeral has gathered all accounts by
    // the time the summary is printed.
    r.summary.beforePrint = [this](print::Band &b) {
        b.item(QStringLiteral("TotalGeral"))->text = u8r("Total .......:") + text::formatFloat(kTotal, m_totalGeral);
        m_totalGeral = 0;
        return true;
    };
}

// Defined here, where the report and row source are complete types, as unique_ptr needs in order
// to delete them.
RelatorioDeCheques::~RelatorioDeCheques() = default;

TForm_RelatorioDeCheques::TForm_RelatorioDeCheques(remote::ConnectionBroker *faturamento, QWidget *parent)
    : QWidget(parent), m_faturamento(contas::comum::ou(faturamento, shell::dmConexao().ConnectionBroker_Faturamento))
{
    setObjectName(QStringLiteral("Form_RelatorioDeCheques"));
    setWindowTitle(u8r("Relatório de Cheques"));
    // Closing the window deletes it, so it must be created with new and no pointer to it may be
    // used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    // Only prepared here; showEvent opens it. Its current record is the selected account: the
    // arrow buttons move it, mostraConta shows it and argumentos reads its code.
    ClientDataSet_Contas = data::conjuntoNomeado(this, "ClientDataSet_Contas", m_faturamento, "DataSetProvider_Geral",
                                                 "Select CB.CodigoDaConta, CB.Banco, CB.DigitoDoBanco, CB.Descricao, CB.Agencia, CB.DigitoDaAgencia, "
                                                 "CB.ContaCorrente, CB.DigitoDaContaCorrente From ContaBancaria CB Order By CB.CodigoDaConta");
    auto *raiz = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    raiz->addLayout(g);
    // Running grid row: the last widget of each row advances it, also inside periodoDoRelatorio,
    // which captures it by reference. A new row must do the same or it lands on top of the next
    // one.
    int l = 0;
    g->addWidget(new QLabel(QStringLiteral("Filial"), this), l, 0);
    ComboBox_Filial = nomeado(new QComboBox(this), "ComboBox_Filial");
    g->addWidget(ComboBox_Filial, l++, 1, 1, 3);
    CheckBox_FiltrarConta = nomeado(new QCheckBox(u8r("Filtrar conta bancária"), this), "CheckBox_FiltrarConta");
    g->addWidget(CheckBox_FiltrarConta, l++, 0, 1, 2);
    auto *contas = new QHBoxLayout;
    Button_ContaAnterior = nomeado(new QPushButton(QStringLiteral("<"), this), "Button_ContaAnterior");
    Button_ContaProxima = nomeado(new QPushButton(QStringLiteral(">"), this), "Button_ContaProxima");
    Edit_Banco = nomeado(new QLineEdit(this), "Edit_Banco");
    Edit_Agencia = nomeado(new QLineEdit(this), "Edit_Agencia");
    Edit_ContaCorrente = nomeado(new QLineEdit(this), "Edit_ContaCorrente");
    Edit_Banco->setMinimumWidth(260);
    for (QWidget *w : std::initializer_list<QWidget *>{Button_ContaAnterior, Button_ContaProxima, Edit_Banco, Edit_Agencia, Edit_ContaCorrente})
        contas->addWidget(w);
    for (QLineEdit *e : {Edit_Banco, Edit_Agencia, Edit_ContaCorrente})
        e->setReadOnly(true);
    g->addLayout(contas, l++, 0, 1, 4);
    g->addWidget(new QLabel(u8r(" Número do Cheque "), this), l, 0);
    auto *numeros = new QHBoxLayout;
    // The starting values span the whole range of eight-digit numbers.
    Edit_ChequeInicial = nomeado(new QLineEdit(QStringLiteral("00000000"), this), "Edit_ChequeInicial");
    Edit_ChequeFinal = nomeado(new QLineEdit(QStringLiteral("99999999"), this), "Edit_ChequeFinal");
    numeros->addWidget(new QLabel(u8r("Inícial"), this));
    numeros->addWidget(Edit_ChequeInicial);
    numeros->addWidget(new QLabel(QStringLiteral("Final"), this));
    numeros->addWidget(Edit_ChequeFinal);
    g->addLayout(numeros, l++, 1, 1, 3);
    const QDate hoje = QDate::currentDate();
    // Adds one period row and assigns the member pointers through its reference parameters. The
    // dates start as the first and last day of the current month, for example 01 to 30 in a month
    // of 30 days.
    const auto periodoDoRelatorio = [&](QCheckBox *&marca, const char *nomeMarca, const char *titulo, QDateEdit *&inicio, const char *nomeInicio,
                                        QDateEdit *&fim, const char *nomeFim) {
        marca = nomeado(new QCheckBox(u8r(titulo), this), nomeMarca);
        inicio = nomeado(new cv::ui::DateEdit(QDate(hoje.year(), hoje.month(), 1), this), nomeInicio);
        fim = nomeado(new cv::ui::DateEdit(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()), this), nomeFim);
        g->addWidget(marca, l, 0);
        g->addWidget(new QLabel(u8r("Início"), this), l, 1);
        g->addWidget(inicio, l, 2);
        auto *f = new QHBoxLayout;
        f->addWidget(new QLabel(QStringLiteral("Fim"), this));
        f->addWidget(fim);
        g->addLayout(f, l++, 3);
        for (QDateEdit *d : {inicio, fim}) {
            d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
            d->setCalendarPopup(true);
        }
        connect(marca, &QCheckBox::toggled, this, &TForm_RelatorioDeCheques::aplicaMarcas);
    };
    periodoDoRelatorio(CheckBox_DataLancamento, "CheckBox_DataLancamento", "Data de Lançamento", DateEdit_LancamentoInicio, "DateEdit_LancamentoInicio",
                       DateEdit_LancamentoFim, "DateEdit_LancamentoFim");
    periodoDoRelatorio(CheckBox_DataCompensacao, "CheckBox_DataCompensacao", "Data de Compensação", DateEdit_CompensacaoInicio,
                       "DateEdit_CompensacaoInicio", DateEdit_CompensacaoFim, "DateEdit_CompensacaoFim");
    periodoDoRelatorio(CheckBox_BomPara, "CheckBox_BomPara", "Bom Para", DateEdit_BomParaInicio, "DateEdit_BomParaInicio", DateEdit_BomParaFim,
                       "DateEdit_BomParaFim");
    g->addWidget(new QLabel(u8r("Situação"), this), l, 0);
    ComboBox_Situacao = nomeado(new QComboBox(this), "ComboBox_Situacao");
    // "TODAS" comes first and so is the initial choice; argumentos sends it as an empty text. The
    // other entries are sent as they stand, so they must keep the spelling of the stored states.
    for (const char *s : {"TODAS", "CHEQUE IMPRESSO", "AGUARDANDO IMPRESSAO", "COMPENSADO", "CHEQUE CANCELADO", "DEVOLVIDO 1ª VEZ", "DEVOLVIDO 2ª VEZ",
                          "SUSTADO", "TROCADO"})
        ComboBox_Situacao->addItem(u8r(s));
    g->addWidget(ComboBox_Situacao, l++, 1, 1, 3);
    CheckBox_NaoCompensados = nomeado(new QCheckBox(u8r("Mostrar somente os cheques não compensados"), this), "CheckBox_NaoCompensados");
    CheckBox_NaoCadastrados = nomeado(new QCheckBox(u8r("Mostrar lista de cheques não cadastrados"), this), "CheckBox_NaoCadastrados");
    g->addWidget(CheckBox_NaoCompensados, l++, 0, 1, 4);
    g->addWidget(CheckBox_NaoCadastrados, l++, 0, 1, 4);
    Button_Imprimir = nomeado(new QPushButton(QStringLiteral("Imprimir"), this), "Button_Imprimir");
    raiz->addWidget(Button_Imprimir, 0, Qt::AlignRight);
    raiz->addStretch(1);

    // Added before the query, so the box has a valid choice even when the branches cannot be read.
    ComboBox_Filial->addItem(QStringLiteral("TODAS FILIAIS"));
    protegido([this] {
        ClientDataSet f;
        f.setRemoteServer(shell::dmConexao().ConnectionBroker_Licenca);
        f.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        f.setCommandText(QLatin1String(consultas::Filiais));
        f.open();
        for (f.first(); !f.eof(); f.next())
            ComboBox_Filial->addItem(textoDoCampo(&f, "Filial") + QLatin1Char(' ') + textoDoCampo(&f, "Sigla"));
    });
    // The three period boxes were already connected in periodoDoRelatorio; with these, every check
    // box leads to aplicaMarcas.
    for (QCheckBox *c : {CheckBox_FiltrarConta, CheckBox_NaoCompensados, CheckBox_NaoCadastrados})
        connect(c, &QCheckBox::toggled, this, &TForm_RelatorioDeCheques::aplicaMarcas);
    connect(Button_ContaAnterior, &QPushButton::clicked, this, [this] {
        ClientDataSet_Contas->prior();
        mostraConta();
    });
    connect(Button_ContaProxima, &QPushButton::clicked, this, [this] {
        ClientDataSet_Contas->next();
        mostraConta();
    });
    connect(Button_Imprimir, &QPushButton::clicked, this, &TForm_RelatorioDeCheques::Imprimir);
    // Replaceable step: whoever sets another function receives the finished report instead of the
    // preview.
    mostra = [](RelatorioDeCheques &r) { r.report().preview(); };
}

TForm_RelatorioDeCheques::~TForm_RelatorioDeCheques() = default;

void TForm_RelatorioDeCheques::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // A window can be shown more than once; only the first time opens the accounts and sets the
    // defaults, so later ones keep the user's filters and selected account.
    if (m_mostrada)
        return;
    m_mostrada = true;
    protegido([this] { ClientDataSet_Contas->open(); });
    mostraConta();
    CheckBox_DataLancamento->setChecked(true);
    // Needed besides setChecked, which emits toggled only when the state really changes.
    aplicaMarcas();
}

// The edits are not bound to the dataset, so this must run after each move of its cursor. The
// texts are cut at 50 characters, and the cursor goes to the start so that a long one shows its
// beginning.
void TForm_RelatorioDeCheques::mostraConta()
{
    const ClientDataSet *c = ClientDataSet_Contas;
    Edit_Banco->setText(textoDoBanco(textoDoCampo(c, "Banco"), textoDoCampo(c, "DigitoDoBanco"), textoDoCampo(c, "Descricao")).left(50));
    Edit_Agencia->setText(textoComDigito(textoDoCampo(c, "Agencia"), textoDoCampo(c, "DigitoDaAgencia")).left(50));
    Edit_ContaCorrente->setText(textoComDigito(textoDoCampo(c, "ContaCorrente"), textoDoCampo(c, "DigitoDaContaCorrente")).left(50));
    for (QLineEdit *e : {Edit_Banco, Edit_Agencia, Edit_ContaCorrente})
        e->setCursorPosition(0);
}

// May call itself: unticking a box below emits toggled, which runs this method again. That ends
// because the boxes are only ever unticked here, and an unticked box emits nothing more.
void TForm_RelatorioDeCheques::aplicaMarcas()
{
    for (auto [marca, inicio, fim] : {std::tuple{CheckBox_DataLancamento, DateEdit_LancamentoInicio, DateEdit_LancamentoFim},
                                      std::tuple{CheckBox_DataCompensacao, DateEdit_CompensacaoInicio, DateEdit_CompensacaoFim},
                                      std::tuple{CheckBox_BomPara, DateEdit_BomParaInicio, DateEdit_BomParaFim}})
        for (QDateEdit *d : {inicio, fim}) {
            d->setEnabled(marca->isChecked());
            d->setStyleSheet(marca->isChecked() ? QString() : QStringLiteral("background: #e0e0e0"));
        }
    // the compensation period makes no sense for cheques listed as not cleared or not registered
    const bool semCompensacao = CheckBox_NaoCompensados->isChecked() || CheckBox_NaoCadastrados->isChecked();
    // The date loop above has already run, but the nested call made by this change disables and
    // greys the two compensation dates.
    if (semCompensacao)
        CheckBox_DataCompensacao->setChecked(false);
    CheckBox_DataCompensacao->setEnabled(!semCompensacao);
    const bool porConta = CheckBox_FiltrarConta->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{Button_ContaAnterior, Button_ContaProxima, Edit_Banco, Edit_Agencia, Edit_ContaCorrente})
        w->setEnabled(porConta);
    // The list of cheques not registered is offered only for a single account. When this unticks
    // the box, the nested call also enables the compensation period again, unless the box for
    // cheques not compensated still rules it out.
    if (!porConta)
        CheckBox_NaoCadastrados->setChecked(false);
    CheckBox_NaoCadastrados->setEnabled(porConta);
}

// The order is the parameter order of ConsultaCheques, and cabecalho reads the periods at
// positions 5, 7 and 9, so an argument inserted before them shifts both. An unticked period sends
// two empty texts, and a cheque number that is not numeric is sent as 0. The account code always
// goes along; the last argument says whether the account filter is on.
QVariantList TForm_RelatorioDeCheques::argumentos() const
{
    const auto dia = [](const QCheckBox *marca, const QDateEdit *d) {
        return marca->isChecked() ? d->date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
    };
    // The items read code, blank, Sigla, and the first two characters are taken as the branch
    // code; an empty text stands for all branches.
    const QString filial = ComboBox_Filial->currentText() == QLatin1String("TODAS FILIAIS") ? QString() : ComboBox_Filial->currentText().left(2);
    const QString situacao = ComboBox_Situacao->currentText() == QLatin1String("TODAS") ? QString() : ComboBox_Situacao->currentText();
    return {filial,
            textoDoCampo(ClientDataSet_Contas, "CodigoDaConta"),
            Edit_ChequeInicial->text().trimmed().toLongLong(),
            Edit_ChequeFinal->text().trimmed().toLongLong(),
            CheckBox_NaoCompensados->isChecked(),
            dia(CheckBox_DataLancamento, DateEdit_LancamentoInicio),
            dia(CheckBox_DataLancamento, DateEdit_LancamentoFim),
            dia(CheckBox_DataCompensacao, DateEdit_CompensacaoInicio),
            dia(CheckBox_DataCompensacao, DateEdit_CompensacaoFim),
            dia(CheckBox_BomPara, DateEdit_BomParaInicio),
            dia(CheckBox_BomPara, DateEdit_BomParaFim),
            situacao,
            QString(),
            CheckBox_NaoCadastrados->isChecked(),
            CheckBox_FiltrarConta->isChecked()};
}

CabecalhoDoRelatorio TForm_RelatorioDeCheques::cabecalho() const
{
    const QVariantList a = argumentos();
    // Takes the start at i and the end at i + 1, joined as "start a end". An unticked period gives
    // an empty text, for which the report leaves the line out.
    const auto periodoDoCabecalho = [&](int i) { return a[i].toString().isEmpty() ? QString() : a[i].toString() + QStringLiteral(" a ") + a[i + 1].toString(); };
    return {Edit_ChequeInicial->text().trimmed(), Edit_ChequeFinal->text().trimmed(), ComboBox_Filial->currentText(), periodoDoCabecalho(5),
            periodoDoCabecalho(7), periodoDoCabecalho(9)};
}

void TForm_RelatorioDeCheques::Imprimir()
{
    data::DataPacket dados;
    bool ok = false;
    // The local clock is only a starting value: on success the server's time replaces it, and on
    // failure nothing is printed.
    QDateTime agora = QDateTime::currentDateTime();
    protegido([&] {
        QList<remote::Arg> args;
        for (const QVariant &v : argumentos())
            args << remote::Arg(v);
        shell::MostraProcessa(u8r("Aguarde! Pesquisando Cheques..."));
        // The waiting notice must be closed before the error travels on to protegido, or it would
        // stay on the screen; hence the catch that closes it and throws again.
        try {
            dados = m_faturamento->appServer().call(QStringLiteral("ConsultaCheques"), args).value<data::DataPacket>();
            agora = m_faturamento->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime();
        } catch (...) {
            shell::FechaProcessa();
            throw;
        }
        shell::FechaProcessa();
        // Reached only when both server calls succeeded, which tells a failed query from one that
        // found nothing.
        ok = true;
    });
    if (!ok)
        return;
    // An empty answer gets a message instead of a report without rows.
    if (dados.rows.isEmpty()) {
        ui::messageBox(u8r("Não foram encontrados cheques que satisfaçam a essa condição."), QString(), ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return;
    }
    // The report lives only until this method returns, so a function put in mostra must be done
    // with it by then and keep no reference.
    RelatorioDeCheques r(dados, cabecalho(), agora);
    mostra(r);
}

} // namespace cv::finance::cheques
