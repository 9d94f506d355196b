/*
 * Finds the RPA holder behind a typed plate and sends one posting request to the financial server.
 * Leaving the plate field triggers ConfereVeiculo through the event filter, which fills the
 * read-only holder fields; Confirma later reads those fields back together with the rest of the
 * form. The event codes are loaded once, in the constructor, as joined texts that Confirma cuts by
 * position, so building and cutting must change together. Server failures arrive as RemoteError
 * and are shown as messages, leaving the screen open.
 */
#include "contracts/carriers/LacamentoAutomaticoMA.h"
#include "platform/ui/DateEdit.h"

#include "contracts/carriers/ConsultasDaContaCorrente.h"
#include "contracts/carriers/ContaCorrente.h"

#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "registers/PesquisasFrota.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/DiversosTela.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace cv::contracts::carriers {

using registers::t;

// With no broker given, as in the registered factory, the screen falls back to the shared
// ConnectionBroker_Faturamento. A failure while loading the codes doesn't stop construction: the
// message is shown and the combo stays without a selection, which Confirma refuses.
TForm_LacamentoAutomaticoMA::TForm_LacamentoAutomaticoMA(remote::ConnectionBroker *financeiro, QWidget *parent)
    : QWidget(parent), m_financeiro(financeiro ? financeiro : shell::dmConexao().ConnectionBroker_Faturamento)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Form_LacamentoAutomaticoMA"));
    setWindowTitle(t("Lançamento Automático de Eventos para Autônomos"));
    auto *v = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    ToolButton_Confirmar = registers::novoBotao(this, "ToolButton_Confirmar", t("Confirmar Lançamento"));
    ToolButton_Ajuda = registers::novoBotao(this, "ToolButton_Ajuda", QStringLiteral("Ajuda"));
    ToolButton_Fechar = registers::novoBotao(this, "ToolButton_Fechar", QStringLiteral("&Fechar"));
    for (QPushButton *b : {ToolButton_Confirmar, ToolButton_Ajuda, ToolButton_Fechar})
        barra->addWidget(b);
    barra->addStretch(1);
    v->addLayout(barra);
    connect(ToolButton_Confirmar, &QPushButton::clicked, this, &TForm_LacamentoAutomaticoMA::Confirma);
    connect(ToolButton_Fechar, &QPushButton::clicked, this, &QWidget::close);

    auto *form = new QFormLayout;
    MaskEdit_Placa = new QLineEdit(this);
    MaskEdit_Placa->setObjectName(QStringLiteral("MaskEdit_Placa"));
    // The mask turns letters into capitals, takes a letter or digit in the first three places and
    // digits in the last four: "abc1234" becomes "ABC-1234". An empty field still reads as "-",
    // which ConfereVeiculo has to allow for.
    MaskEdit_Placa->setInputMask(QStringLiteral(">NNN-9999;_"));
    Button_PesquisaVeiculo = registers::novoBotao(this, "Button_PesquisaVeiculo", QStringLiteral("..."),
                                                  t("Pesquisa Veículo por Nome do Motorista"));
    Label_NomeMotorista = new QLabel(this);
    Label_NomeMotorista->setObjectName(QStringLiteral("Label_NomeMotorista"));
    auto *placa = new QHBoxLayout;
    placa->addWidget(MaskEdit_Placa);
    placa->addWidget(Button_PesquisaVeiculo);
    placa->addWidget(Label_NomeMotorista, 1);
    form->addRow(QStringLiteral("Consulta Titular (Motorista)"), placa);
    Edit_TitularRPA = new QLineEdit(this);
    Edit_TitularRPA->setObjectName(QStringLiteral("Edit_TitularRPA"));
    Edit_NomeTitular = new QLineEdit(this);
    Edit_NomeTitular->setObjectName(QStringLiteral("Edit_NomeTitular"));
    // Read-only because Confirma posts to whatever Edit_TitularRPA holds; the value is meant to
    // come from the vehicle query and not from the keyboard.
    for (QLineEdit *e : {Edit_TitularRPA, Edit_NomeTitular})
        e->setReadOnly(true);
    form->addRow(QStringLiteral("Titular RPA"), Edit_TitularRPA);
    form->addRow(QStringLiteral("Nome Titular"), Edit_NomeTitular);
    ComboBox_CodigoDoLancamento = new QComboBox(this);
    ComboBox_CodigoDoLancamento->setObjectName(QStringLiteral("ComboBox_CodigoDoLancamento"));
    form->addRow(t("Código do Lançamento"), ComboBox_CodigoDoLancamento);
    SpinEdit_LancamentosNoMes = new QSpinBox(this);
    SpinEdit_LancamentosNoMes->setObjectName(QStringLiteral("SpinEdit_LancamentosNoMes"));
    // One or two postings in a month. Confirma sends this one as text, while the number of
    // instalments goes as an integer.
    SpinEdit_LancamentosNoMes->setRange(1, 2);
    SpinEdit_LancamentosNoMes->setValue(1);
    form->addRow(t("Nº de Lançamentos no mesmo Mês"), SpinEdit_LancamentosNoMes);
    SpinEdit_Parcelas = new QSpinBox(this);
    SpinEdit_Parcelas->setObjectName(QStringLiteral("SpinEdit_Parcelas"));
    SpinEdit_Parcelas->setRange(1, 999);
    SpinEdit_Parcelas->setValue(1);
    form->addRow(t("Número de Parcelas em Aberto"), SpinEdit_Parcelas);
    MaskEdit_MesAno = new QLineEdit(this);
    MaskEdit_MesAno->setObjectName(QStringLiteral("MaskEdit_MesAno"));
    MaskEdit_MesAno->setInputMask(QStringLiteral("99/9999;_"));
    form->addRow(t("Mês/Ano Primeiro Vencimento"), MaskEdit_MesAno);
    CurrencyEdit_Valor = new QDoubleSpinBox(this);
    CurrencyEdit_Valor->setObjectName(QStringLiteral("CurrencyEdit_Valor"));
    CurrencyEdit_Valor->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    CurrencyEdit_Valor->setDecimals(2);
    // The minimum of one cent keeps zero and negative amounts out, and is also the value Confirma
    // returns to after a posting.
    CurrencyEdit_Valor->setRange(0.01, 999999999.99);
    CurrencyEdit_Valor->setValue(0.01);
    form->addRow(QStringLiteral("Valor Descontado por Parcela"), CurrencyEdit_Valor);
    v->addLayout(form);
    // Both dates stay out of the layout and hidden, but Confirma still passes them to the server,
    // so they can't be removed without changing the argument list of that call.
    DateEdit_Vencimento1 = new cv::ui::DateEdit(QDate(2008, 8, 15), this);
    DateEdit_Vencimento1->setObjectName(QStringLiteral("DateEdit_Vencimento1"));
    DateEdit_Vencimento2 = new cv::ui::DateEdit(QDate(2008, 8, 15), this);
    DateEdit_Vencimento2->setObjectName(QStringLiteral("DateEdit_Vencimento2"));
    DateEdit_Vencimento1->setVisible(false);
    DateEdit_Vencimento2->setVisible(false);
    v->addStretch(1);

    try {
        const data::DataPacket codigos = registers::consulta(m_financeiro, QLatin1String(consulta::CodigosAcimaDe),
                                                             {data::Param{QStringLiteral("CodigoDoLancamento"), QLatin1String(UltimoCodigoDoSistema)}});
        // Each entry is the first three columns joined by hyphens. Confirma takes characters 0 to
        // 2 and character 4, so it counts on a three-character code and a one-character second
        // column: "120-D-SEGURO" gives "120" and "D".
        for (const data::Row &r : codigos.rows)
            ComboBox_CodigoDoLancamento->addItem(r.value(0).toString().trimmed() + u'-' + r.value(1).toString().trimmed() + u'-'
                                                 + r.value(2).toString().trimmed());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    // Adding the first item to an empty combo selects it; clearing the selection makes the user
    // choose a code, since Confirma tests for a negative index.
    ComboBox_CodigoDoLancamento->setCurrentIndex(-1);

    // An empty plate coming back leaves the field and the name as they were. Setting the text
    // doesn't check the vehicle; the focus returns to the plate so that leaving it runs
    // ConfereVeiculo.
    connect(Button_PesquisaVeiculo, &QPushButton::clicked, this, [this] {
        QString nome, placa;
        registers::PesquisaVeiculoPorMotorista(nome, placa);
        if (!placa.trimmed().isEmpty()) {
            MaskEdit_Placa->setText(placa.trimmed());
            Label_NomeMotorista->setText(nome.trimmed());
        }
        MaskEdit_Placa->setFocus();
    });
    MaskEdit_Placa->installEventFilter(this);
    shell::TeclaDeAjuda(this);
    // Runs from the event loop, after the constructor has returned, and not on a half-built
    // screen.
    QTimer::singleShot(0, MaskEdit_Placa, qOverload<>(&QWidget::setFocus));
    resize(620, 320);
}

// Forgets the holder but keeps the plate, so a refused plate can be corrected in place. Also used
// after a successful posting.
void TForm_LacamentoAutomaticoMA::limpaTitular()
{
    Edit_TitularRPA->clear();
    Edit_NomeTitular->clear();
    Label_NomeMotorista->clear();
}

// Watches the plate field without consuming its events. The check waits for the event loop because
// it may open a message box or move the focus, which would disturb a focus change still in
// progress. A screen that isn't visible starts no check, and the timer is tied to this object, so
// it doesn't fire after destruction.
bool TForm_LacamentoAutomaticoMA::eventFilter(QObject *o, QEvent *e)
{
    if (o == MaskEdit_Placa && e->type() == QEvent::FocusOut && isVisible())
        QTimer::singleShot(0, this, [this] { ConfereVeiculo(); });
    return QWidget::eventFilter(o, e);
}

// Works in two queries: the first tests that the vehicle exists, is active and names a valid kind
// of holder; the second fetches that person. True means the holder fields were filled by this
// call.
bool TForm_LacamentoAutomaticoMA::ConfereVeiculo()
{
    QString digitada = MaskEdit_Placa->text();
    // The hyphen belongs to the mask, so it is taken out of a copy before testing for blank. A
    // blank plate gives false without a message, letting the user move on through the form.
    if (digitada.remove(u'-').trimmed().isEmpty())
        return false;
    // Gives false itself, so a refusal can be written as a single return: message, cleared holder,
    // focus back on the plate.
    const auto recusa = [this](const QString &msg) {
        ui::showMessage(msg);
        limpaTitular();
        MaskEdit_Placa->setFocus();
        return false;
    };
    try {
        const data::Params p{data::Param{QStringLiteral("Placa"), MaskEdit_Placa->text()}};
        const data::DataPacket v = registers::consulta(m_financeiro, QStringLiteral("Select TitularRPA,VeiculoAtivo from Veiculo where Placa=:Placa"), p);
        if (v.rows.isEmpty()) {
            ui::showMessage(t("Motorista não Cadastrado"));
            MaskEdit_Placa->setFocus();
            return false;
        }
        if (v.rows[0].value(1).toString().trimmed() != QLatin1String("SIM"))
            return recusa(t("Atenção! Este Veículo não esta ativo no Sistema!"));
        // Both words are checked here because the case in the next query sends anything other than
        // MOTORISTA to the owner; an unfilled TitularRPA would otherwise pick the owner unnoticed.
        const QString titular = v.rows[0].value(0).toString().trimmed();
        if (titular != QLatin1String("MOTORISTA") && titular != QLatin1String("PROPRIETARIO"))
            return recusa(t("Atenção! O Sitema não conseguiu identificar quem é o Titular para Recebimento de RPA...\rFavor Acertar o "
                            "Cadastro do Veículo - campo Titular do RPA, tem que ser o Motorista ou o Proprietário do Veículo"));
        const data::DataPacket h = registers::consulta(
            m_financeiro,
            QStringLiteral("Select MP.CnpjCpf, MP.Nome, V.Placa, V.TitularRPA, V.VeiculoAtivo from MOTORISTAPROPRIETARIO MP, VEICULO V "
                           "where MP.CnpjCpf=(case when V.TitularRPA='MOTORISTA' then V.Motorista else V.Proprietario end) and V.Placa=:Placa"),
            {data::Param{QStringLiteral("Placa"), MaskEdit_Placa->text().trimmed()}});
        if (h.rows.isEmpty())
            return recusa(t("Motorista não Cadastrado"));
        // Column 0 is the person's CnpjCpf, not the word MOTORISTA or PROPRIETARIO, and it is what
        // Confirma sends as the holder.
        Edit_TitularRPA->setText(h.rows[0].value(0).toString().trimmed());
        Edit_NomeTitular->setText(h.rows[0].value(1).toString().trimmed());
        Label_NomeMotorista->setText(Edit_NomeTitular->text());
        return true;
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
}

// Goes from the cheapest test to the server call: a chosen code, the user's yes, then the posting.
// The fields are reset after a true answer from the server; the other ways out leave them as
// filled.
void TForm_LacamentoAutomaticoMA::Confirma()
{
    if (ComboBox_CodigoDoLancamento->currentIndex() < 0) {
        ui::showMessage(t("Você precisa escolher um tipo de Lançamento!"));
        ComboBox_CodigoDoLancamento->setFocus();
        return;
    }
    const QString titular = Edit_TitularRPA->text().trimmed();
    if (!ui::askYesNo(t("Confirma o Lançamento para o Titular ") + titular + u'-' + Edit_NomeTitular->text().trimmed() + u'?'))
        return;
    const QString codigo = ComboBox_CodigoDoLancamento->currentText();
    // The call takes date and time values, so each date is sent as midnight of its day.
    const auto quando = [](const QDateEdit *d) { return QDateTime(d->date(), QTime(0, 0)); };
    try {
        // The arguments are matched by position; keep their order and types in step with the
        // server method. The code and the one-character column are cut from the combo text here.
        const QVariant r = m_financeiro->appServer().call(
            QStringLiteral("LanctoAutomaticoMAutonomo"),
            {titular, codigo.left(3), SpinEdit_Parcelas->value(), SpinEdit_LancamentosNoMes->text(), quando(DateEdit_Vencimento1),
             quando(DateEdit_Vencimento2), CurrencyEdit_Valor->value(), MaskEdit_Placa->text(), shell::Config().Filial,
             codigo.mid(4, 1), MaskEdit_MesAno->text()});
        if (!r.toBool())
            return;
    } catch (const data::RemoteError &e) {
        // the server's reason, which the user needs to put the posting right
        ui::showMessage(e.message());
        return;
    }
    ui::showMessage(t("Lançamento Efetuado com Sucesso!"));
    // The plate, the code and the first month stay on screen; the holder goes, as do the number of
    // instalments and the amount, back to 1 and 0.01.
    limpaTitular();
    SpinEdit_Parcelas->setValue(SpinEdit_Parcelas->minimum());
    CurrencyEdit_Valor->setValue(CurrencyEdit_Valor->minimum());
}

// The keys shared by the screens are tried first; QWidget gets what they don't take.
void TForm_LacamentoAutomaticoMA::keyPressEvent(QKeyEvent *e)
{
    if (!shell::TeclaComumDaTela(this, e))
        QWidget::keyPressEvent(e);
}

// Makes the screen available under its class name. The factory passes neither broker nor parent,
// so the constructor's defaults apply and WA_DeleteOnClose frees the window.
void registraTelaLacamentoAutomaticoMA()
{
    ui::registerScreen(QStringLiteral("TForm_LacamentoAutomaticoMA"), [] { return new TForm_LacamentoAutomaticoMA; });
}

} // namespace cv::contracts::carriers
