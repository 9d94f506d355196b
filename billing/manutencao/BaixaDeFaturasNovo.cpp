/*
 * Adds the receipt of an instalment to the shared invoice look-up. The base class loads the
 * invoice and its instalments; the constructor here puts the receipt controls in the footer panel.
 * The two overridden hooks propose the date and the amount, from the invoice's emission and the
 * instalment's balance. Baixar then checks the input, asks for confirmation, calls BaixaFatura on
 * the server and reloads, so the balance shown afterwards is the stored one.
 */
#include "billing/manutencao/BaixaDeFaturasNovo.h"
#include "platform/ui/DateEdit.h"

#include "billing/Consultas.h"
#include "billing/RegrasDoRecebimento.h"
#include "billing/manutencao/CampoDeValor.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "shell/Config.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cv::billing {

namespace {

QString u8b(const char *s) { return QString::fromUtf8(s); }

// Gives the base class this screen's texts; members not set here keep the defaults of
// ConfiguracaoDaConsulta. It is a free function because the result is needed before the base is
// constructed.
ConfiguracaoDaConsulta configuracaoDaBaixa()
{
    ConfiguracaoDaConsulta c;
    c.faturaNaoEncontrada = u8b("Fatura não Encontrada");
    c.textoDaCarta = u8b("Carta de Intrução Bancária");
    return c;
}

// Turns a date into the day count used by Delphi dates, where day 0 is 30/12/1899: 01/01/1900
// gives 2 and 01/01/2000 gives 36526. The result has no fraction, so it stands for midnight.
double diaDaBaixa(QDate d) { return double(QDate(1899, 12, 30).daysTo(d)); }

} // namespace

TForm_BaixaDeFaturasNovo::TForm_BaixaDeFaturasNovo(remote::ConnectionBroker *faturamento, remote::ConnectionBroker *licenca, QWidget *parent)
    : ConsultaDeFaturaBase("Form_BaixaDeFaturasNovo", QStringLiteral("Recebimento de Faturas"), configuracaoDaBaixa(), faturamento, licenca, parent)
{
    // The cast is unchecked: it relies on the base having given Panel_Rodape a QHBoxLayout. If the
    // base changes that layout, this line must change with it.
    auto *h = static_cast<QHBoxLayout *>(Panel_Rodape->layout());
    h->addWidget(new QLabel(QStringLiteral("Valor Pago")));
    CurrencyEdit_Valor = campoDeValor("CurrencyEdit_Valor", Panel_Rodape);
    CurrencyEdit_Valor->setToolTip(QStringLiteral("Valor Recebido"));
    h->addWidget(CurrencyEdit_Valor);
    h->addWidget(new QLabel(QStringLiteral("Observ.")));
    Edit_ObsDoUsuario = new QLineEdit(Panel_Rodape);
    Edit_ObsDoUsuario->setObjectName(QStringLiteral("Edit_ObsDoUsuario"));
    Edit_ObsDoUsuario->setToolTip(u8b("Coloque aqui uma observação referente a pagamento recebido"));
    h->addWidget(Edit_ObsDoUsuario, 1);
    h->addWidget(new QLabel(QStringLiteral("Data")));
    // yesterday by the server's clock: receipts are usually entered the day after
    DateTimePicker_DataDaBaixa = new cv::ui::DateEdit(registers::DataDoServidor(m_licenca).addDays(-1), Panel_Rodape);
    DateTimePicker_DataDaBaixa->setObjectName(QStringLiteral("DateTimePicker_DataDaBaixa"));
    DateTimePicker_DataDaBaixa->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateTimePicker_DataDaBaixa->setCalendarPopup(true);
    DateTimePicker_DataDaBaixa->setToolTip(QStringLiteral("Data da Baixa"));
    h->addWidget(DateTimePicker_DataDaBaixa);
    CheckBox_Portador = new QCheckBox(QStringLiteral("Receber em Outro Portador"), Panel_Rodape);
    CheckBox_Portador->setObjectName(QStringLiteral("CheckBox_Portador"));
    h->addWidget(CheckBox_Portador);
    ComboBox_Portador = new QComboBox(Panel_Rodape);
    ComboBox_Portador->setObjectName(QStringLiteral("ComboBox_Portador"));
    ComboBox_Portador->setEnabled(false);
    ComboBox_Portador->setMinimumWidth(200);
    h->addWidget(ComboBox_Portador);
    BitBtn_Baixar = registers::novoBotao(Panel_Rodape, "BitBtn_Baixar", QStringLiteral("Baixar"), QStringLiteral("Baixar a Duplicata"));
    h->addWidget(BitBtn_Baixar);
    // Tab goes from amount to remark to date and straight on to the button, leaving the choice of
    // another carrier out of the usual path.
    setTabOrder(CurrencyEdit_Valor, Edit_ObsDoUsuario);
    setTabOrder(Edit_ObsDoUsuario, DateTimePicker_DataDaBaixa);
    setTabOrder(DateTimePicker_DataDaBaixa, BitBtn_Baixar);
    connect(CheckBox_Portador, &QCheckBox::toggled, ComboBox_Portador, &QComboBox::setEnabled);
    connect(BitBtn_Baixar, &QPushButton::clicked, this, [this] { Baixar(); });

    // Each item reads code, hyphen, description, such as "001-CARTEIRA". Baixar takes the code
    // back from the first three characters, so the query's first column must stay the code and the
    // text must keep starting with it.
    for (const data::Row &r : registers::consulta(m_faturamento, u8b(consultas::PortadoresDoRecebimento)).rows)
        ComboBox_Portador->addItem(r.value(0).toString().trimmed() + u'-' + r.value(1).toString().trimmed());
    if (ComboBox_Portador->count() > 0)
        ComboBox_Portador->setCurrentIndex(0);
}

// Nothing is received before its invoice exists (the server refuses it): the proposed day moves
// up to the emission of the invoice loaded; a later day the clerk chose stays.
void TForm_BaixaDeFaturasNovo::aposCarregar()
{
    // With no invoice loaded, or no Emissao in the query, dia stays invalid and the picker is left
    // alone. With an emission of 10/05, a proposed 09/05 becomes 10/05, while 12/05 is kept.
    const data::Field *emissao = faturaCarregada() ? ClientDataSet_Fatura->findField(QStringLiteral("Emissao")) : nullptr;
    const QDate dia = emissao ? emissao->value().toDateTime().date() : QDate();
    if (dia.isValid() && DateTimePicker_DataDaBaixa->date() < dia)
        DateTimePicker_DataDaBaixa->setDate(dia);
}

// Proposes payment in full: the balance of the current instalment replaces whatever amount was
// typed before.
void TForm_BaixaDeFaturasNovo::duplicataMudou() { CurrencyEdit_Valor->setValue(valorDaDuplicata("Saldo")); }

// Each refusal or negative answer to the confirmation returns before the server call, so a false
// result from these checks means nothing was sent.
bool TForm_BaixaDeFaturasNovo::Baixar()
{
    if (!faturaCarregada() || ClientDataSet_Duplicata->isEmpty())
        return false;
    const double saldo = valorDaDuplicata("Saldo"), valor = CurrencyEdit_Valor->value();
    // An empty text means the rules accept the receipt; otherwise the text is the reason shown to
    // the clerk.
    const QString recusa = recebimento::recusaDaBaixa(daDuplicata("SituacaoDaDuplicata"), daFatura("SerieDaFatura"), saldo, valor);
    if (!recusa.isEmpty()) {
        ui::showMessage(recusa);
        return false;
    }
    QString pergunta = u8b("Deseja Baixar essa Duplicata? \rRecebimento no portador ");
    QString portador;
    // A ticked box takes the carrier from the list, otherwise the one already linked to the
    // instalment is used. The question names the carrier, so the clerk confirms the same one that
    // is sent.
    if (CheckBox_Portador->isChecked()) {
        pergunta += ComboBox_Portador->currentText().trimmed();
        portador = ComboBox_Portador->currentText().left(3);
    } else {
        pergunta += doPortador("CodigoDaConta") + u'-' + doPortador("Descricao");
        portador = doPortador("CodigoDaConta");
    }
    if (!ui::askYesNo(pergunta))
        return false;
    // The question about settling is put just when the amount is below the balance: 80 against 100
    // asks it, while 100 against 100 skips it and passes false.
    const bool abaixo = recebimento::comparaComSaldo(valor, saldo) < 0;
    const QString tipo = recebimento::tipoDaBaixa(valor, saldo, abaixo && ui::askYesNo(u8b(recebimento::PerguntaDeLiquidar)));
    // Today comes from the server, so a wrong workstation clock does not decide which dates are
    // accepted. Today itself passes; tomorrow is refused.
    const QDate hoje = registers::DataDoServidor(m_licenca);
    const QDate data = DateTimePicker_DataDaBaixa->date();
    if (hoje < data) {
        ui::showMessage(u8b("Erro. O Sistema não permite baixa com data posterior a data de hoje"));
        return false;
    }
    const shell::TConfig &c = shell::Config();
    // The arguments go by position, so their order and number must match BaixaFatura. The receipt
    // date travels as a day count, while hoje goes as a date.
    m_faturamento->appServer().call(
        QStringLiteral("BaixaFatura"),
        {daDuplicata("Empresa"), daDuplicata("Fatura"), daDuplicata("SerieDaFatura"), daDuplicata("Ordem"), tipo, valor,
         diaDaBaixa(data), c.Login, Edit_ObsDoUsuario->text(), portador.left(3), c.Filial, daFatura("RazaoSocial"), 0, 0, 0,
         QStringLiteral("M"), QString(), QString(), hoje, QString(), QString(), QString()});
    // The reload comes first and the amount is cleared after it, so a balance proposed by
    // duplicataMudou during the reload does not remain as the next payment.
    recarrega();
    CurrencyEdit_Valor->setValue(0);
    return true;
}

} // namespace cv::billing
