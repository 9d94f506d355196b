/*
 * Lets the user pick a bearer and a range, lists the duplicatas found, and hands the criteria to
 * the window that writes the remittance file. Control runs from Pesquisar, which fills
 * ClientDataSet_Duplicatas and enables the button, to GerarRemessa, which checks the documents,
 * has the file written and, if the XML box is ticked, calls enviaPacote. The current row of
 * ClientDataSet_Portador is the shared state: doPortador reads it wherever bearer data is needed.
 * Changing the bearer therefore discards the list, so a new search must come before the next file.
 */
#include "collection/screens/RemessaBanco.h"
#include "platform/ui/DateEdit.h"

#include "billing/ImprimeFatura.h"
#include "collection/Consultas.h"
#include "collection/PastaDoBanco.h"
#include "collection/screens/LayoutRemessaBanco.h"
#include "cte/AcoesDoDacte.h"
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"
#include "shell/Validacao.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::collection::screens {

namespace {

using data::Param;
using registers::t;

// Names the widget and returns the same pointer with its own type, so creating, naming and storing
// it fit in one statement.
template <class W>
W *daTransferencia(W *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

// The exits' zero fill; a text that is no number stays as typed.
QString zerosDaTransferencia(const QString &s, int largura)
{
    try {
        // Adding zero leaves the number as it is and just pads it: 1234 at width 8 becomes
        // 00001234.
        return shell::IncrementaComZeros(s.trimmed(), 0, largura);
    } catch (const shell::ErroDeConversao &) {
        return s;
    }
}

// modo() returns these numbers and GerarRemessa passes them on as ModoSelecao, so changing a value
// here changes what the layout window receives.
enum ModoDaTransferencia { TransferePorFatura = 0, TransferePorEmissao = 1, TransferePorManutencao = 2 };

// A period runs to the end of its last day: an invoice issued at nine of that day is in it.
QDateTime inicioDoDia(const QDate &d) { return QDateTime(d, QTime(0, 0)); }
QDateTime fimDoDia(const QDate &d) { return QDateTime(d, QTime(23, 59, 59, 999)); }

} // namespace

// Both brokers may be null, as when the screen registry creates the window; brokerDaTela gets the
// service name along with the pointer. Widgets are built first, then the signals are connected,
// and the opening values come last because they rely on both.
TForm_RemessaBanco::TForm_RemessaBanco(remote::ConnectionBroker *faturamento, remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_faturamento(shell::brokerDaTela(faturamento, QStringLiteral("Faturamento"))),
      m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca")))
{
    setObjectName(QStringLiteral("Form_RemessaBanco"));
    setWindowTitle(t("Transferência de Movimento para Bancos"));
    // Closing the window deletes it, so it has to be created with new and no pointer to it may be
    // used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    const shell::TConfig &cfg = shell::Config();
    auto *v = new QVBoxLayout(this);

    // the bearer and its navigator, with the factoring address
    auto *portador = new QHBoxLayout;
    SpeedButton_PortadorAnterior = daTransferencia(new QToolButton(this), "SpeedButton_PortadorAnterior");
    SpeedButton_PortadorAnterior->setText(QStringLiteral("<"));
    SpeedButton_PortadorProximo = daTransferencia(new QToolButton(this), "SpeedButton_PortadorProximo");
    SpeedButton_PortadorProximo->setText(QStringLiteral(">"));
    Label_Portador = daTransferencia(new QLabel(this), "Label_Portador");
    portador->addWidget(new QLabel(QStringLiteral("Portador:"), this));
    portador->addWidget(SpeedButton_PortadorAnterior);
    portador->addWidget(Label_Portador, 1);
    portador->addWidget(SpeedButton_PortadorProximo);
    v->addLayout(portador);

    auto *pesquisa = new QHBoxLayout;
    RadioGroup_Pesquisa = daTransferencia(new QGroupBox(QStringLiteral("   Pesquisar por"), this), "RadioGroup_Pesquisa");
    auto *rp = new QVBoxLayout(RadioGroup_Pesquisa);
    RadioButton_Fatura = daTransferencia(new QRadioButton(QStringLiteral("Fatura Inicial e Final"), RadioGroup_Pesquisa), "RadioButton_Fatura");
    RadioButton_Emissao = daTransferencia(new QRadioButton(t("Data de Emissão da Fatura"), RadioGroup_Pesquisa), "RadioButton_Emissao");
    RadioButton_Manutencao =
        daTransferencia(new QRadioButton(t("Data de Manutenção da Fatura"), RadioGroup_Pesquisa), "RadioButton_Manutencao");
    for (QRadioButton *r : {RadioButton_Fatura, RadioButton_Emissao, RadioButton_Manutencao})
        rp->addWidget(r);
    pesquisa->addWidget(RadioGroup_Pesquisa);

    Panel_Fatura = daTransferencia(new QGroupBox(QStringLiteral("Fatura"), this), "Panel_Fatura");
    auto *gf = new QGridLayout(Panel_Fatura);
    // Puts the label at the given column and the edit in the next one: Edit_FaturaFinal, given
    // column 2, has its label in 2 and its field in 3. A row therefore takes two grid columns per
    // field.
    const auto edit = [&](const char *nome, const char *rotulo, int linha, int coluna, int largura) {
        gf->addWidget(new QLabel(t(rotulo), Panel_Fatura), linha, coluna);
        auto *e = daTransferencia(new QLineEdit(Panel_Fatura), nome);
        e->setFixedWidth(largura);
        gf->addWidget(e, linha, coluna + 1);
        return e;
    };
    Edit_FaturaInicial = edit("Edit_FaturaInicial", "Fatura Inicial", 0, 0, 90);
    Edit_FaturaFinal = edit("Edit_FaturaFinal", "Final", 0, 2, 90);
    Edit_Empresa = edit("Edit_Empresa", "Empresa", 1, 0, 40);
    Edit_Serie = edit("Edit_Serie", "Série", 1, 2, 50);
    CheckBox_Compacta = daTransferencia(new QCheckBox(QStringLiteral("Compacta Arquivo"), Panel_Fatura), "CheckBox_Compacta");
    CheckBox_Manter = daTransferencia(new QCheckBox(QStringLiteral("Manter"), Panel_Fatura), "CheckBox_Manter");
    CheckBox_ReEnvio = daTransferencia(new QCheckBox(QStringLiteral("Re-Envio"), Panel_Fatura), "CheckBox_ReEnvio");
    gf->addWidget(CheckBox_Compacta, 2, 0, 1, 2);
    gf->addWidget(CheckBox_Manter, 2, 2);
    gf->addWidget(CheckBox_ReEnvio, 2, 3);
    pesquisa->addWidget(Panel_Fatura);

    Panel_Periodo = daTransferencia(new QGroupBox(t("Período"), this), "Panel_Periodo");
    auto *hp = new QHBoxLayout(Panel_Periodo);
    Label_Periodo = daTransferencia(new QLabel(t("Emissão de"), Panel_Periodo), "Label_Periodo");
    DateEdit_Inicial = daTransferencia(new cv::ui::DateEdit(Panel_Periodo), "DateEdit_Inicial");
    DateEdit_Final = daTransferencia(new cv::ui::DateEdit(Panel_Periodo), "DateEdit_Final");
    for (QDateEdit *d : {DateEdit_Inicial, DateEdit_Final}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    hp->addWidget(Label_Periodo);
    hp->addWidget(DateEdit_Inicial);
    hp->addWidget(new QLabel(t("até"), Panel_Periodo));
    hp->addWidget(DateEdit_Final);
    pesquisa->addWidget(Panel_Periodo);

    auto *caixas = new QVBoxLayout;
    // This box governs the other four and the e-mail panel: its toggled signal shows or hides them
    // through mostraEnviaXml.
    CheckBox_EnviaXml = daTransferencia(new QCheckBox(QStringLiteral("Envia XML do CT-e"), this), "CheckBox_EnviaXml");
    CheckBox_EnviaPdfFatura = daTransferencia(new QCheckBox(QStringLiteral("Envia PDF da(s) Fatura(s)"), this), "CheckBox_EnviaPdfFatura");
    CheckBox_PdfCte = daTransferencia(new QCheckBox(QStringLiteral("PDF do CT-e"), this), "CheckBox_PdfCte");
    CheckBox_EnviaXls = daTransferencia(new QCheckBox(QStringLiteral("Envia XLS da(s) Fatura(s)"), this), "CheckBox_EnviaXls");
    CheckBox_Separar = daTransferencia(new QCheckBox(QStringLiteral("Separar arquivos por pasta"), this), "CheckBox_Separar");
    for (QCheckBox *c : {CheckBox_EnviaXml, CheckBox_EnviaPdfFatura, CheckBox_PdfCte, CheckBox_EnviaXls, CheckBox_Separar})
        caixas->addWidget(c);
    caixas->addStretch(1);
    pesquisa->addLayout(caixas);
    pesquisa->addStretch(1);
    v->addLayout(pesquisa);

    Panel_Email = daTransferencia(new QGroupBox(QStringLiteral("email Factoring"), this), "Panel_Email");
    auto *he = new QHBoxLayout(Panel_Email);
    Edit_EmailFactoring = daTransferencia(new QLineEdit(Panel_Email), "Edit_EmailFactoring");
    he->addWidget(Edit_EmailFactoring);
    v->addWidget(Panel_Email);

    // The bearer query is fixed and is set here, but the set is opened at the end of the
    // constructor. The duplicatas set gets no query yet, because its text depends on the search
    // mode and is composed in Pesquisar.
    ClientDataSet_Portador = registers::novoDataSet(this, "ClientDataSet_Portador", m_faturamento, QStringLiteral("DataSetProvider_ContaBancaria"),
                                                    QLatin1String(consultas::PortadoresDaTransferencia));
    ClientDataSet_Duplicatas = registers::novoDataSet(this, "ClientDataSet_Duplicatas", m_faturamento, QStringLiteral("DataSetProvider_Geral"));

    PageControl = daTransferencia(new QTabWidget(this), "PageControl");
    TabSheet_Duplicatas = daTransferencia(new QWidget(PageControl), "TabSheet_Duplicatas");
    TabSheet_Erros = daTransferencia(new QWidget(PageControl), "TabSheet_Erros");
    auto *vd = new QVBoxLayout(TabSheet_Duplicatas);
    // The grid draws straight from ClientDataSet_Duplicatas, so closing that set in mudaPortador
    // or Pesquisar also takes away the rows shown.
    DBGrid_Duplicatas = registers::novaGrade(TabSheet_Duplicatas, "DBGrid_Duplicatas", ClientDataSet_Duplicatas,
                                             {{QStringLiteral("Empresa"), QStringLiteral("Emp"), 35, {}},
                                              {QStringLiteral("Fatura"), QStringLiteral("Fatura"), 75, {}},
                                              {QStringLiteral("SerieDaFatura"), t("Série"), 40, {}},
                                              {QStringLiteral("Ordem"), QStringLiteral("Ordem"), 60, {}},
                                              {QStringLiteral("Emissao"), t("Emissão"), 80, QStringLiteral("dd/mm/yyyy")},
                                              {QStringLiteral("Vencimento"), QStringLiteral("Vencimento"), 80, QStringLiteral("dd/mm/yyyy")},
                                              {QStringLiteral("ValorDaDuplicata"), QStringLiteral("Valor"), 80, QStringLiteral("#,##0.00")},
                                              {QStringLiteral("Saldo"), QStringLiteral("Saldo"), 80, QStringLiteral("#,##0.00")},
                                              {QStringLiteral("Cnpj"), QStringLiteral("Cnpj/Cpf"), 130, {}},
                                              {QStringLiteral("RazaoSocial"), t("Razão Social"), 220, {}},
                                              {QStringLiteral("NossoNumero"), t("Nosso Número"), 100, {}}},
                                             registers::LinhaAtual::PelaSelecao);
    registers::ordenaPeloTitulo(DBGrid_Duplicatas);
    vd->addWidget(DBGrid_Duplicatas);
    auto *ve = new QVBoxLayout(TabSheet_Erros);
    // Filled by confereDocumentos, which brings this tab to the front when the user decides not to
    // go on.
    Memo_Erros = daTransferencia(new QPlainTextEdit(TabSheet_Erros), "Memo_Erros");
    Memo_Erros->setReadOnly(true);
    ve->addWidget(Memo_Erros);
    PageControl->addTab(TabSheet_Duplicatas, QStringLiteral("Duplicatas"));
    PageControl->addTab(TabSheet_Erros, QStringLiteral("Listagem de Erro(s)"));
    v->addWidget(PageControl, 1);

    Memo_Anexos = daTransferencia(new QPlainTextEdit(this), "Memo_Anexos");
    Memo_Anexos->setReadOnly(true);
    Memo_Anexos->setMaximumHeight(80);
    v->addWidget(Memo_Anexos);

    auto *rodape = new QHBoxLayout;
    Label_Qtde = daTransferencia(new QLabel(QStringLiteral("Qtde Duplicatas"), this), "Label_Qtde");
    Edit_QtdeDuplicatas = daTransferencia(new QLineEdit(this), "Edit_QtdeDuplicatas");
    Label_Total = daTransferencia(new QLabel(QStringLiteral("Total da Remessa R$"), this), "Label_Total");
    Edit_TotalRemessa = daTransferencia(new QLineEdit(this), "Edit_TotalRemessa");
    // Results of the last search, not input: Pesquisar fills and shows them, mudaPortador clears
    // and hides them.
    for (QLineEdit *e : {Edit_QtdeDuplicatas, Edit_TotalRemessa}) {
        e->setReadOnly(true);
        e->setMaximumWidth(110);
    }
    rodape->addWidget(Label_Qtde);
    rodape->addWidget(Edit_QtdeDuplicatas);
    rodape->addWidget(Label_Total);
    rodape->addWidget(Edit_TotalRemessa);
    rodape->addStretch(1);
    BitBtn_Pesquisar = registers::novoBotao(this, "BitBtn_Pesquisar", QStringLiteral("Pesquisar"));
    BitBtn_GerarRemessa = registers::novoBotao(this, "BitBtn_GerarRemessa", QStringLiteral("Gerar Remessa"));
    BitBtn_Fechar = registers::novoBotao(this, "BitBtn_Fechar", QStringLiteral("Fechar"));
    for (QPushButton *b : {BitBtn_Pesquisar, BitBtn_GerarRemessa, BitBtn_Fechar})
        rodape->addWidget(b);
    v->addLayout(rodape);

    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, [this] { Pesquisar(); });
    connect(BitBtn_GerarRemessa, &QPushButton::clicked, this, [this] { GerarRemessa(); });
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
    // Moving the data set does not refresh the screen by itself; mudaPortador must follow each
    // move to show the new bearer and drop the old list.
    connect(SpeedButton_PortadorAnterior, &QToolButton::clicked, this, [this] {
        ClientDataSet_Portador->prior();
        mudaPortador();
    });
    connect(SpeedButton_PortadorProximo, &QToolButton::clicked, this, [this] {
        ClientDataSet_Portador->next();
        mudaPortador();
    });
    // A change of mode fires toggled twice, once for the button going off and once for the one
    // going on. Reacting to the checked one alone runs mudaPesquisa once per change.
    for (QRadioButton *r : {RadioButton_Fatura, RadioButton_Emissao, RadioButton_Manutencao})
        connect(r, &QRadioButton::toggled, this, [this](bool marcado) {
            if (marcado)
                mudaPesquisa();
        });
    connect(CheckBox_EnviaXml, &QCheckBox::toggled, this, [this](bool marcado) { mostraEnviaXml(marcado); });
    // The number is padded first and copied afterwards, so typing 1234 with an empty final field
    // gives 00001234 in both. A final number already present is kept.
    connect(Edit_FaturaInicial, &QLineEdit::editingFinished, this, [this] {
        Edit_FaturaInicial->setText(zerosDaTransferencia(Edit_FaturaInicial->text(), 8));
        if (Edit_FaturaFinal->text().trimmed().isEmpty())
            Edit_FaturaFinal->setText(Edit_FaturaInicial->text());
    });
    connect(Edit_FaturaFinal, &QLineEdit::editingFinished, this,
            [this] { Edit_FaturaFinal->setText(zerosDaTransferencia(Edit_FaturaFinal->text(), 8)); });
    connect(Edit_Empresa, &QLineEdit::editingFinished, this, [this] { Edit_Empresa->setText(zerosDaTransferencia(Edit_Empresa->text(), 2)); });
    // Leaving the initial date sets the final one to the same day, also when another had been
    // chosen; for a longer period the final date is entered second.
    connect(DateEdit_Inicial, &QDateEdit::editingFinished, this, [this] { DateEdit_Final->setDate(DateEdit_Inicial->date()); });

    // the CT-e component as this screen sets it up, and the "Contador" folder
    m_cte = std::make_unique<fiscal::TfdCTe>();
    // The component is prepared before AcoesDoDacte is built on it. Both last as long as the
    // window, because enviaPacote uses m_dacte to export the DACTEs.
    cte::preparaDacte(*m_cte, cte::TelaDoDacte::RemessaBanco);
    m_dacte = std::make_unique<cte::AcoesDoDacte>(cte::TelaDoDacte::RemessaBanco, *m_cte, nullptr);
    // mkpath also succeeds when the folder already exists, so opening the screen again changes
    // nothing.
    QDir().mkpath(QDir(os::installFolder()).filePath(QStringLiteral("Contador")));

    // opening
    CheckBox_EnviaXls->setVisible(false);
    CheckBox_Separar->setVisible(false);
    // Both dates start from the server's day, not from the clock of the workstation.
    const QDate hoje = registers::DataDoServidor(m_licenca);
    DateEdit_Inicial->setDate(hoje);
    DateEdit_Final->setDate(hoje);
    PageControl->setCurrentWidget(TabSheet_Duplicatas);
    // Must be open before mudaPortador runs below, which reads the label and the e-mail address
    // from the current row.
    ClientDataSet_Portador->open();
    BitBtn_GerarRemessa->setEnabled(false);
    Edit_Empresa->setText(cfg.Empresa);
    RadioButton_Fatura->setChecked(true);
    // The signal of the line above may already have run this; a second run gives the same result,
    // and the direct call does not depend on the signal having fired.
    mudaPesquisa();
    Edit_Serie->setText(QStringLiteral("F01"));
    // Leaves the screen as after any change of bearer: no list, no totals and the generate button
    // disabled.
    mudaPortador();
    resize(1000, 620);
}

// Defined here, where TfdCTe and AcoesDoDacte are complete types, which deleting them through
// unique_ptr requires.
TForm_RemessaBanco::~TForm_RemessaBanco() = default;

// Reads a field of the current bearer as text. A closed or empty set gives an empty string, so
// callers need no check of their own; the text is not trimmed here.
QString TForm_RemessaBanco::doPortador(const char *campo) const
{
    if (!ClientDataSet_Portador->active() || ClientDataSet_Portador->isEmpty())
        return {};
    return ClientDataSet_Portador->fieldByName(QLatin1String(campo))->asString();
}

int TForm_RemessaBanco::modo() const
{
    // Invoice mode is the fallback, so the result is valid even while no button is checked.
    return RadioButton_Emissao->isChecked() ? TransferePorEmissao : RadioButton_Manutencao->isChecked() ? TransferePorManutencao : TransferePorFatura;
}

// Changes what is seen, not what is ticked: a hidden box keeps its state. enviaPacote reads those
// boxes, and it is reached only with CheckBox_EnviaXml ticked.
void TForm_RemessaBanco::mostraEnviaXml(bool marcado)
{
    for (QWidget *w : std::initializer_list<QWidget *>{Panel_Email, CheckBox_EnviaPdfFatura, CheckBox_PdfCte, CheckBox_EnviaXls, CheckBox_Separar})
        w->setVisible(marcado);
}

// Adapts the screen to the chosen search. The package for the factoring company is built from the
// invoice numbers in the edits, so the XML box is offered in invoice mode alone and is unticked at
// each change; a tick left over from there cannot start a sending by period.
void TForm_RemessaBanco::mudaPesquisa()
{
    const bool fatura = modo() == TransferePorFatura;
    Panel_Fatura->setVisible(fatura);
    Panel_Periodo->setVisible(!fatura);
    Label_Periodo->setText(modo() == TransferePorManutencao ? t("Manutenção de") : t("Emissão de"));
    CheckBox_EnviaXml->setChecked(false);
    // Called directly because setChecked(false) emits nothing when the box was already clear, and
    // the dependent widgets would then keep their former visibility.
    mostraEnviaXml(false);
    CheckBox_EnviaXml->setVisible(fatura);
    CheckBox_EnviaXls->setVisible(fatura);
    CheckBox_Separar->setVisible(fatura);
    Panel_Email->setVisible(false);
}

// Shows the current bearer and discards what belonged to the previous one. GerarRemessa takes the
// account from the current row, so a list kept from another bearer would no longer match the
// account used for the file.
void TForm_RemessaBanco::mudaPortador()
{
    Label_Portador->setText(doPortador("CodigoDaConta").trimmed() + QStringLiteral(" - Carteira: ") + doPortador("Carteira").trimmed()
                            + QStringLiteral(" - ") + doPortador("Descricao").trimmed() + QStringLiteral("   Banco: ")
                            + doPortador("Banco").trimmed());
    // Replaces whatever was typed in the field with the address registered for this bearer. An
    // edit made afterwards holds until the next change of bearer, and it is the field's text that
    // receives the mail.
    Edit_EmailFactoring->setText(doPortador("EmailFactoring").trimmed());
    ClientDataSet_Duplicatas->close();
    Edit_QtdeDuplicatas->clear();
    Edit_TotalRemessa->clear();
    for (QWidget *w : std::initializer_list<QWidget *>{Label_Qtde, Edit_QtdeDuplicatas, Label_Total, Edit_TotalRemessa})
        w->setVisible(false);
    // Stays disabled until Pesquisar finds rows for this bearer.
    BitBtn_GerarRemessa->setEnabled(false);
    CheckBox_EnviaXml->setChecked(false);
    Panel_Email->setVisible(false);
    CheckBox_PdfCte->setChecked(false);
    CheckBox_PdfCte->setVisible(false);
}

// Composes the query, runs it and shows the totals. The text is the base selection, the company
// filter and one range clause; an empty result is told to the user and leaves the generate button
// disabled. A failing query closes the wait window and passes the exception on.
void TForm_RemessaBanco::Pesquisar()
{
    QString sql = QLatin1String(consultas::DuplicatasDaRemessa) + QLatin1String(consultas::TransferenciaDaEmpresa);
    // The old result is closed before the text and the parameters change, and so it is gone even
    // if the new query fails.
    ClientDataSet_Duplicatas->close();
    switch (modo()) {
    case TransferePorEmissao: sql += QLatin1String(consultas::RemessaPorEmissao); break;
    case TransferePorManutencao: sql += QLatin1String(consultas::RemessaPorManutencao); break;
    default: sql += QLatin1String(consultas::RemessaPorFatura); break;
    }
    ClientDataSet_Duplicatas->setCommandText(sql);
    ClientDataSet_Duplicatas->setParam(QStringLiteral("Portador"), doPortador("CodigoDaConta").trimmed());
    ClientDataSet_Duplicatas->setParam(QStringLiteral("Empresa"), Edit_Empresa->text().trimmed());
    ClientDataSet_Duplicatas->setParam(QStringLiteral("Serie"), Edit_Serie->text().trimmed());
    // Inicial and Final are the same two names in all three modes, but hold text for invoices and
    // date-times for periods. This test must agree with the switch above, or the clause would get
    // values of the wrong kind.
    if (modo() == TransferePorFatura) {
        ClientDataSet_Duplicatas->setParam(QStringLiteral("Inicial"), Edit_FaturaInicial->text().trimmed());
        ClientDataSet_Duplicatas->setParam(QStringLiteral("Final"), Edit_FaturaFinal->text().trimmed());
    } else {
        ClientDataSet_Duplicatas->setParam(QStringLiteral("Inicial"), inicioDoDia(DateEdit_Inicial->date()));
        // Takes the last millisecond of the day: a final date of 10/03 becomes 10/03 23:59:59.999.
        ClientDataSet_Duplicatas->setParam(QStringLiteral("Final"), fimDoDia(DateEdit_Final->date()));
    }
    shell::MostraProcessa(QStringLiteral("Aguarde! Pesquisando Duplicatas"));
    try {
        ClientDataSet_Duplicatas->open();
    } catch (...) {
        shell::FechaProcessa();
        throw;
    }
    shell::FechaProcessa();
    const bool temLinhas = !ClientDataSet_Duplicatas->isEmpty();
    double total = 0;
    // The position is read once, with the set open, and then used for all rows.
    const int valor = ClientDataSet_Duplicatas->fieldByName(QStringLiteral("ValorDaDuplicata"))->index();
    // Sums the rows of the packet instead of stepping through the data set, so the grid's current
    // line does not move.
    for (const data::Row &r : ClientDataSet_Duplicatas->data().rows)
        total += r.value(valor).toDouble();
    Edit_QtdeDuplicatas->setText(text::formatFloat(u"#,##0", ClientDataSet_Duplicatas->recordCount()));
    Edit_TotalRemessa->setText(text::formatFloat(u"#,##0.00", total));
    for (QWidget *w : std::initializer_list<QWidget *>{Label_Qtde, Edit_QtdeDuplicatas, Label_Total, Edit_TotalRemessa})
        w->setVisible(temLinhas);
    BitBtn_GerarRemessa->setEnabled(temLinhas);
    ClientDataSet_Duplicatas->first();
    if (!temLinhas) {
        ui::showMessage(t("Não há Duplicatas para geração de Remessa do Portador ") + doPortador("Descricao").trimmed());
        // With nothing to send from this bearer, the focus goes to the button that brings the next
        // one.
        SpeedButton_PortadorProximo->setFocus();
    } else {
        DBGrid_Duplicatas->setFocus();
    }
}

// The payers' documents: one line per payer that fails, and the user's go-ahead when any does.
bool TForm_RemessaBanco::confereDocumentos()
{
    // Cleared first, so that the tab does not keep errors of an earlier run when this one has
    // none.
    Memo_Erros->clear();
    const int linhas = ClientDataSet_Duplicatas->recordCount();
    shell::MostraProcessa(t("Aguarde! Analisando Cnpj´s e Cpf´s desta Remessa..."), linhas);
    QStringList erros;
    // The loop reads packet rows by index, so the selection in the grid stays where the user left
    // it.
    const data::DataPacket dup = ClientDataSet_Duplicatas->data();
    const int cnpj = dup.indexOf(QStringLiteral("Cnpj")), fatura = dup.indexOf(QStringLiteral("Fatura")),
              razao = dup.indexOf(QStringLiteral("RazaoSocial"));
    for (int i = 0; i < dup.rows.size(); ++i) {
        if (shell::TForm_Processa *w = shell::Form_Processa())
            w->setPosition(i + 1);
        const data::Row &r = dup.rows[i];
        // The check is made per duplicata: a payer with an invalid document and two duplicatas
        // gives two lines, and counts as two in the question below.
        if (!shell::ValidaDocumento(r.value(cnpj).toString()))
            erros << QStringLiteral("Fatura (") + r.value(fatura).toString() + QStringLiteral(") Cnpj/Cpf ") + r.value(cnpj).toString().trimmed()
                         + QStringLiteral(" - ") + r.value(razao).toString().trimmed();
    }
    shell::FechaProcessa();
    // Written before the question, so the list is also there to consult when the user goes ahead.
    Memo_Erros->setPlainText(erros.join(u'\n'));
    if (erros.isEmpty())
        return true;
    if (ui::askYesNo(QStringLiteral("A Remessa Contem ") + QString::number(erros.size()) + t(" Erro(s) de Consistência de Cnpj/Cpf")
                     + u'\r' + QStringLiteral("Deseja Gerar a Remessa assim mesmo?")))
        return true;
    PageControl->setCurrentWidget(TabSheet_Erros);
    // False makes GerarRemessa return before the layout window is created, so no file is started.
    return false;
}

// Checks come first and the file after them, then the mail. The address and the documents are
// verified before GeraRemessaBanco, so a refusal up to that point leaves nothing generated.
void TForm_RemessaBanco::GerarRemessa()
{
    const bool enviaXml = CheckBox_EnviaXml->isChecked();
    if (enviaXml && doPortador("EmailFactoring").trimmed().isEmpty()) {
        ui::showMessage(t("Atençao, você optou por enviar o XMl do CT-e junto com a Remessa.REM,\rporem não há nenhum email cadastrado para "
                          "este portador.\rOBS: Vá no cadastro de Contas Bancaria e informe o email do destino das informações."));
        // Unticking also hides the dependent boxes through the toggled signal. The user can then
        // press the button again to make the file without the mail.
        CheckBox_EnviaXml->setChecked(false);
        Panel_Email->setVisible(false);
        return;
    }
    PageControl->setCurrentWidget(TabSheet_Duplicatas);
    // The open state is tested before the row count, because mudaPortador leaves the set closed.
    if (!ClientDataSet_Duplicatas->active() || ClientDataSet_Duplicatas->isEmpty()) {
        ui::showMessage(t("Não há Duplicatas para Geração de Remessa"));
        return;
    }
    if (!confereDocumentos())
        return;

    auto *janela = new TForm_LayoutRemessaBanco(m_faturamento, m_licenca, this);
    // The window deletes itself on closing. Its result is returned by value and janela is not used
    // after GeraRemessaBanco, so nothing here depends on how long it lives.
    janela->setAttribute(Qt::WA_DeleteOnClose);
    // All criteria must be in place before GeraRemessaBanco, because the window makes its own
    // selection from them instead of taking the rows of this grid. Edits changed after the search
    // therefore count in the file.
    janela->ModoSelecao = modo();
    janela->FaturaInicial = Edit_FaturaInicial->text();
    janela->FaturaFinal = Edit_FaturaFinal->text();
    // The same two dates fill the issue and the maintenance period; ModoSelecao says which search
    // was made.
    janela->EmissaoInicial = janela->ManutencaoDe = inicioDoDia(DateEdit_Inicial->date());
    janela->EmissaoFinal = janela->ManutencaoAte = fimDoDia(DateEdit_Final->date());
    janela->Portador = doPortador("CodigoDaConta");
    janela->BancoPortador = doPortador("Banco");
    janela->EmpresaConta = doPortador("Empresa");
    janela->FilialConta = doPortador("Filial");
    janela->TipoConta = doPortador("Tipo");
    janela->NomePortador = doPortador("Descricao");
    const ResultadoDaRemessa remessa = janela->GeraRemessaBanco(pastaDoBanco(doPortador("Banco")));
    if (!enviaXml)
        return;
    // the package carries the file this run wrote: without one nothing goes to the factoring company
    if (!remessa.gerada) {
        // An empty erro means there was nothing to send, so this message is kept for real
        // failures. Either way no package goes out.
        if (!remessa.erro.isEmpty())
            ui::showMessage(t("A Remessa não foi gerada, o e-mail para a Factoring não foi enviado:\r") + remessa.erro);
        return;
    }
    enviaPacote(remessa.arquivo);
}

// Gathers the request from the screen, connects the two exporters and lets PacoteDaFactoring do
// the rest. It reads the edits and the open list as they are now, right after the remittance was
// made.
void TForm_RemessaBanco::enviaPacote(const QString &remessa)
{
    const shell::TConfig &s = shell::Config();
    PedidoDaFactoring p;
    p.empresa = Edit_Empresa->text();
    p.serie = Edit_Serie->text();
    p.faturaInicial = Edit_FaturaInicial->text();
    p.faturaFinal = Edit_FaturaFinal->text();
    p.portador = doPortador("CodigoDaConta");
    const data::DataPacket dup = ClientDataSet_Duplicatas->data();
    const int e = dup.indexOf(QStringLiteral("Empresa")), sr = dup.indexOf(QStringLiteral("SerieDaFatura")), f = dup.indexOf(QStringLiteral("Fatura"));
    // Adds one entry per duplicata, so an invoice in three instalments appears three times; envia
    // prints it once by its company, series and number.
    for (const data::Row &r : dup.rows)
        p.faturas << FaturaDaFactoring{r.value(e).toString(), r.value(sr).toString(), r.value(f).toString()};
    p.remessa = remessa;
    p.para = Edit_EmailFactoring->text();
    p.assunto = s.Assunto.trimmed();
    // Filled by position, in the order of the fields of OpcoesDaFactoring. All six are bool, so
    // two swapped entries would still compile and, for instance, compress when asked to keep the
    // files.
    p.opcoes = {CheckBox_PdfCte->isChecked(), CheckBox_EnviaPdfFatura->isChecked(), CheckBox_EnviaXls->isChecked(),
                CheckBox_Separar->isChecked(), CheckBox_Compacta->isChecked(), CheckBox_Manter->isChecked()};
    // The first sentence mentions PDFs just when the DACTE is asked for. The end names the range,
    // as in: ref. Fatura 00001230 a 00001234.
    p.corpo = (p.opcoes.pdfDoCte ? t("Segue Anexo os arquivos XML(s) e PDF(s) do(s) CT-e(s) emitidos na Empresa CNPJ/RAZÃO ")
                                 : t("Segue Anexo os arquivos XML(s) do(s) CT-e(s) emitidos na Empresa CNPJ/RAZÃO "))
              + s.CnpjFilial.trimmed() + u'-' + s.RazaoSocial.trimmed() + QStringLiteral(", ref. Fatura ") + p.faturaInicial.trimmed()
              + QStringLiteral(" a ") + p.faturaFinal.trimmed();

    PacoteDaFactoring pacote(m_faturamento);
    // Captures this for m_dacte; the callback lives in the local pacote and so cannot outlast this
    // call.
    pacote.exportaDacte = [this](const QString &xml, const QString &versao, const QString &arquivo) {
        return m_dacte->exportaPdfPara(xml, versao, arquivo);
    };
    // Anything but an export counts as no files: another outcome or a RemoteError gives an empty
    // list, on which envia stops with its general message, so the server's own text is not shown.
    // Exceptions of other types leave the lambda and reach the handlers of envia.
    pacote.pdfDaFatura = [](const FaturaDaFactoring &fat, bool pastaPorFatura) {
        try {
            const billing::ResultadoDaFatura r =
                billing::ImprimeFatura(fat.empresa.trimmed(), fat.serie.trimmed(), fat.fatura.trimmed(), QStringLiteral("0000"), true, true, pastaPorFatura);
            if (r.situacao == billing::ResultadoDaFatura::Situacao::Exportada)
                return r.arquivos;
        } catch (const data::RemoteError &) {
        }
        return QStringList();
    };
    // Runs after the two exporters are set, so the hook can replace them, and before envia, which
    // calls them.
    if (preparaPacote)
        preparaPacote(pacote);
    ultimoPacote = pacote.envia(p);
    // A run that stops before the list is made returns it empty, and the memo is then cleared
    // instead of showing the files of the previous package.
    Memo_Anexos->setPlainText(ultimoPacote.anexos.join(u'\n'));
}

void TForm_RemessaBanco::keyPressEvent(QKeyEvent *e)
{
    // A key handled there goes no further; the others get the normal treatment of QWidget.
    if (registers::fechaOuCaptura(this, e, BitBtn_Fechar))
        return;
    QWidget::keyPressEvent(e);
}

void registraTelaRemessaBanco()
{
    // The factory passes no brokers and no parent, so the constructor resolves the brokers, and
    // the window is freed by its delete-on-close attribute.
    ui::registerScreen(QStringLiteral("TForm_RemessaBanco"), [] { return new TForm_RemessaBanco; });
}

} // namespace cv::collection::screens
