/*
 * Turns the choices made on the statement screen into a query of the operational broker and hands
 * the rows to imprimeExtratoAutonomo, for paper or preview. The constructor builds and wires the
 * controls; filtro() copies their state into a FiltroDoExtrato, from which Imprime gets the query
 * text and its parameters, so those two functions need no widgets. Holder and vehicle count only
 * while CheckBox_Todos is unchecked, and eventFilter clears one when the other has been filled.
 * Imprime collects the rows before printing starts, while the server's clock is read through
 * m_licenca as the pages are written.
 */
#include "contracts/carriers/ExtratoAutonomo.h"
#include "platform/ui/DateEdit.h"

#include "contracts/carriers/ConsultasDaContaCorrente.h"
#include "contracts/carriers/ExtratosDoAutonomo.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/RegisterScreen.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "registers/PesquisasFrota.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"
#include "shell/PainelDePesquisa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::contracts::carriers {

using registers::t;

// The text is compared trimmed, and case matters. Anything but PorEmissaoDaRelacao, an empty text
// included, selects the query by posting date.
const char *consultaDoExtratoAutonomo(const QString &tipoDoPeriodo)
{
    return tipoDoPeriodo.trimmed() == QLatin1String(PorEmissaoDaRelacao) ? consulta::ExtratoPorEmissaoDaRelacao
                                                                          : consulta::ExtratoPorDataDoLancamento;
}

data::Params parametrosDoExtratoAutonomo(const FiltroDoExtrato &f)
{
    // The branch combo shows code and name together, so only the code goes to the server: "01-SPO"
    // gives "01".
    data::Params p{data::Param{QStringLiteral("Filial"), f.filial.left(2)}};
    p += shell::parametrosDoPeriodo(f.inicio, f.fim, QStringLiteral("DataInicial"), QStringLiteral("DataFinal"));
    const QString titular = f.titular.trimmed();
    const QString veiculo = f.veiculo.trimmed();
    p << data::Param{QStringLiteral("Titular"), f.todos || titular.isEmpty() ? QStringLiteral("%") : shell::EscapaLike(titular) + u'%'};
    p << data::Param{QStringLiteral("Veiculo"), f.todos || veiculo.isEmpty() ? QStringLiteral("%") : veiculo};
    return p;
}

TForm_ExtratoAutonomo::TForm_ExtratoAutonomo(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_operacional(registers::conexao(operacional, registers::Servidor::Operacional)),
      m_licenca(registers::conexao(licenca, registers::Servidor::Licenca))
{
    // Closing deletes the screen, so it must be created with new, as the factory in
    // registraTelaExtratoAutonomo does; an instance on the stack would be destroyed twice.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Form_ExtratoAutonomo"));
    setWindowTitle(t("Extrato de Movimento de Autônomo"));
    auto *v = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    ToolButton_Fechar = registers::novoBotao(this, "ToolButton_Fechar", QStringLiteral("&Fechar"));
    ToolButton_Imprimir = registers::novoBotao(this, "ToolButton_Imprimir", QStringLiteral("Imprimir"), t("Imprimir Relatório"));
    ToolButton_Preview = registers::novoBotao(this, "ToolButton_Preview", QStringLiteral("Preview"), t("Visualizar Modelo de Relatório"));
    ToolButton_Configurar = registers::novoBotao(this, "ToolButton_Configurar", QStringLiteral("Configurar"));
    ToolButton_Ajuda = registers::novoBotao(this, "ToolButton_Ajuda", QStringLiteral("Ajuda"));
    for (QPushButton *b : {ToolButton_Fechar, ToolButton_Imprimir, ToolButton_Preview, ToolButton_Configurar, ToolButton_Ajuda})
        barra->addWidget(b);
    barra->addStretch(1);
    v->addLayout(barra);
    connect(ToolButton_Fechar, &QPushButton::clicked, this, &QWidget::close);
    connect(ToolButton_Imprimir, &QPushButton::clicked, this, [this] { Imprime(false); });
    connect(ToolButton_Preview, &QPushButton::clicked, this, [this] { Imprime(true); });
    connect(ToolButton_Configurar, &QPushButton::clicked, this, [this] { shell::ConfiguraImpressora(this); });
    shell::TeclaDeAjuda(this);

    auto *form = new QFormLayout;
    ComboBox_Filial = new QComboBox(this);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    // A failed read of the branches is reported and the screen still opens, with an empty branch
    // list.
    try {
        for (const data::Row &r : registers::consulta(m_operacional, QStringLiteral("Select Filial,Sigla from FILIAL")).rows)
            ComboBox_Filial->addItem(shell::entradaDaFilial(r.value(0).toString(), r.value(1).toString()));
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    // Preselects the configured branch by its two-character code. When none matches, the first
    // entry stays current, as QComboBox selects it by itself when the list is filled.
    for (int i = 0; i < ComboBox_Filial->count(); ++i)
        if (ComboBox_Filial->itemText(i).left(2) == shell::Config().Filial.trimmed())
            ComboBox_Filial->setCurrentIndex(i);
    form->addRow(QStringLiteral("Filial"), ComboBox_Filial);
    CheckBox_Todos = new QCheckBox(t("Todos os Autônomos"), this);
    CheckBox_Todos->setObjectName(QStringLiteral("CheckBox_Todos"));
    CheckBox_Todos->setChecked(true);
    form->addRow(QString(), CheckBox_Todos);
    const auto comBotao = [this](QLineEdit *e, QPushButton *b) {
        auto *h = new QHBoxLayout;
        h->addWidget(e);
        h->addWidget(b);
        return h;
    };
    Edit_Titular = new QLineEdit(this);
    Edit_Titular->setObjectName(QStringLiteral("Edit_Titular"));
    Edit_Titular->setMaxLength(18);
    Button_PesquisaTitular = registers::novoBotao(this, "Button_PesquisaTitular", QStringLiteral("..."));
    Edit_Veiculo = new QLineEdit(this);
    Edit_Veiculo->setObjectName(QStringLiteral("Edit_Veiculo"));
    // the plate as stored, old ("ABC-1234") and new ("BRA2E19") kinds alike
    Edit_Veiculo->setMaxLength(10);
    Button_PesquisaVeiculo = registers::novoBotao(this, "Button_PesquisaVeiculo", QStringLiteral("..."));
    m_rotuloTitular = new QLabel(QStringLiteral("Titular"), this);
    m_rotuloVeiculo = new QLabel(t("Veículo"), this);
    form->addRow(m_rotuloTitular, comBotao(Edit_Titular, Button_PesquisaTitular));
    form->addRow(m_rotuloVeiculo, comBotao(Edit_Veiculo, Button_PesquisaVeiculo));
    // The period starts as today and the seven days before it: opened on the 15th, it runs from
    // the 8th to the 15th.
    DateTimePicker_Inicial = new cv::ui::DateEdit(QDate::currentDate().addDays(-7), this);
    DateTimePicker_Inicial->setObjectName(QStringLiteral("DateTimePicker_Inicial"));
    DateTimePicker_Final = new cv::ui::DateEdit(QDate::currentDate(), this);
    DateTimePicker_Final->setObjectName(QStringLiteral("DateTimePicker_Final"));
    for (QDateEdit *d : {DateTimePicker_Inicial, DateTimePicker_Final}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(DateTimePicker_Inicial);
    periodo->addWidget(new QLabel(QStringLiteral("a"), this));
    periodo->addWidget(DateTimePicker_Final);
    form->addRow(t("Período"), periodo);
    ComboBox_TipoPeriodo = new QComboBox(this);
    ComboBox_TipoPeriodo->setObjectName(QStringLiteral("ComboBox_TipoPeriodo"));
    // These texts are more than labels: consultaDoExtratoAutonomo compares the chosen one with the
    // same constant, and the page heading prints it in lower case. Index 1 below relies on this
    // order and makes the posting date the default.
    ComboBox_TipoPeriodo->addItems({QLatin1String(PorEmissaoDaRelacao), QLatin1String(PorDataDoLancamento)});
    ComboBox_TipoPeriodo->setCurrentIndex(1);
    form->addRow(t("Tipo de Período"), ComboBox_TipoPeriodo);
    v->addLayout(form);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setVisible(false);
    v->addWidget(ProgressBar);
    v->addStretch(1);

    connect(CheckBox_Todos, &QCheckBox::toggled, this, &TForm_ExtratoAutonomo::habilitaFiltros);
    // habilitaFiltros disables the fields and their labels but not the search buttons, so the
    // click itself has to check whether the field is in use. A search that returns nothing keeps
    // what was typed.
    connect(Button_PesquisaTitular, &QPushButton::clicked, this, [this] {
        if (!Edit_Titular->isEnabled())
            return;
        const QString cnpj = registers::PesquisaMotoristaProprietario(QStringLiteral("Ambos"), t("Consulta de Proprietário - Motorista"));
        if (!cnpj.trimmed().isEmpty())
            Edit_Titular->setText(cnpj.trimmed().left(18));
        // Setting the text does not clear the vehicle; that happens in eventFilter when the focus
        // leaves this field. Giving it the focus here makes sure that a later click elsewhere
        // triggers it.
        Edit_Titular->setFocus();
    });
    connect(Button_PesquisaVeiculo, &QPushButton::clicked, this, [this] {
        if (!Edit_Veiculo->isEnabled())
            return;
        // The search returns a name and a plate through its arguments; only the plate is used.
        QString nome, placa;
        registers::PesquisaVeiculoPorMotorista(nome, placa);
        if (!placa.trimmed().isEmpty())
            Edit_Veiculo->setText(placa.trimmed().left(10));
        Edit_Veiculo->setFocus();
    });
    // at most one of the two filters
    Edit_Titular->installEventFilter(this);
    Edit_Veiculo->installEventFilter(this);
    // CheckBox_Todos was checked before its toggled signal was connected, so the first state of
    // the fields has to be set by hand. It must come after the fields and labels exist.
    habilitaFiltros();
    resize(560, 300);
}

// The fields keep their text while disabled, so unchecking the box brings the earlier filter back.
void TForm_ExtratoAutonomo::habilitaFiltros()
{
    const bool on = !CheckBox_Todos->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{Edit_Titular, Edit_Veiculo, m_rotuloTitular, m_rotuloVeiculo})
        w->setEnabled(on);
}

// Applies the one-filter rule when the focus leaves a field: the field just left wins if it holds
// text. With a holder typed first and a plate after it, leaving the plate clears the holder;
// leaving a blank field changes nothing. The event is passed on, since the line edit needs its own
// FocusOut handling.
bool TForm_ExtratoAutonomo::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusOut) {
        if (o == Edit_Titular && !Edit_Titular->text().trimmed().isEmpty())
            Edit_Veiculo->clear();
        else if (o == Edit_Veiculo && !Edit_Veiculo->text().trimmed().isEmpty())
            Edit_Titular->clear();
    }
    return QWidget::eventFilter(o, e);
}

FiltroDoExtrato TForm_ExtratoAutonomo::filtro() const
{
    // The values follow the member order of FiltroDoExtrato. Holder and vehicle are both QString,
    // so swapping them would still compile and filter by the wrong column. Trimming is left to
    // parametrosDoExtratoAutonomo.
    return {ComboBox_Filial->currentText(), CheckBox_Todos->isChecked(), Edit_Titular->text(), Edit_Veiculo->text(),
            DateTimePicker_Inicial->date(), DateTimePicker_Final->date(), ComboBox_TipoPeriodo->currentText()};
}

void TForm_ExtratoAutonomo::Imprime(bool preview)
{
    // One snapshot serves both the query and the page heading, so the printed period and branch
    // are those that were queried.
    const FiltroDoExtrato f = filtro();
    ui::ScreenHooks &hooks = ui::screenHooks();
    data::DataPacket linhas;
    try {
        // Both hooks are optional and tested before the call. The wait notice is taken down on
        // success and on failure alike, and before the error message is shown.
        if (hooks.showWait)
            hooks.showWait(QStringLiteral("Aguarde! Pesquisando Conta Corrente"));
        linhas = registers::consulta(m_operacional, QLatin1String(consultaDoExtratoAutonomo(f.tipoDoPeriodo)),
                                     parametrosDoExtratoAutonomo(f));
        if (hooks.hideWait)
            hooks.hideWait();
    } catch (const data::RemoteError &e) {
        if (hooks.hideWait)
            hooks.hideWait();
        ui::showMessage(e.message());
        return;
    }
    // Stops here because imprimeExtratoAutonomo does not test for an empty list: it would print a
    // page with just the heading and a zero balance.
    if (linhas.rows.isEmpty()) {
        ui::showMessage(t(MsgSemMovimentoNoPeriodo));
        return;
    }
    ExtratoAutonomo e;
    // Column positions are looked up once, by name, so the order of columns in the query does not
    // matter to the loop.
    const auto col = [&](const char *n) { return linhas.indexOf(QLatin1String(n)); };
    const int titular = col("Titular"), nome = col("Nome"), veiculo = col("Veiculo"), data = col("DataDoLancamento"),
              codigo = col("CodigoDoLancamento"), descricao = col("DescricaoDoLancamento"), re = col("RelacaoDeEntrega"),
              obs = col("Observacao"), debito = col("Debito"), credito = col("Credito");
    // Rows keep the server's order, on which the grouping by holder depends. The values follow the
    // member order of LinhaDoExtratoAutonomo, whose first seven members are strings, so a swap
    // would go unnoticed by the compiler. A null amount becomes 0 and a null date an invalid one,
    // which prints as blank.
    for (const data::Row &r : linhas.rows)
        e.linhas << LinhaDoExtratoAutonomo{r.value(titular).toString(), r.value(nome).toString(), r.value(veiculo).toString(),
                                           r.value(codigo).toString(), r.value(descricao).toString(), r.value(re).toString(),
                                           r.value(obs).toString(), r.value(data).toDateTime(), r.value(debito).toDouble(),
                                           r.value(credito).toDouble()};
    e.inicio = f.inicio;
    e.fim = f.fim;
    e.tipoDoPeriodo = f.tipoDoPeriodo;
    e.filial = f.filial;
    e.dataHoraDoServidor = [this] { return registers::DataHoraDoServidor(m_licenca); };
    // The maximum is the number of rows and progresso receives 1, 2, 3 and so on, so the bar is
    // full at the last entry. It cannot be 0 here, which QProgressBar would show as a busy
    // indicator.
    ProgressBar->setMaximum(int(e.linhas.size()));
    ProgressBar->setValue(0);
    ProgressBar->setVisible(true);
    e.progresso = [this](int n) { ProgressBar->setValue(n); };
    // Printing still talks to the server, for the time in each page heading, so a RemoteError can
    // arrive at this point too. The bar is hidden again after it.
    try {
        imprimeExtratoAutonomo(e, preview);
    } catch (const data::RemoteError &x) {
        ui::showMessage(x.message());
    }
    ProgressBar->setVisible(false);
}

// A key that the shared handler takes ends here; the others get QWidget's default treatment.
void TForm_ExtratoAutonomo::keyPressEvent(QKeyEvent *e)
{
    if (!shell::TeclaComumDaTela(this, e))
        QWidget::keyPressEvent(e);
}

// Each call of the factory builds a new screen with the default arguments, owned by whoever
// receives it until closing deletes it.
void registraTelaExtratoAutonomo()
{
    ui::registerScreen(QStringLiteral("TForm_ExtratoAutonomo"), [] { return new TForm_ExtratoAutonomo; });
}

} // namespace cv::contracts::carriers
