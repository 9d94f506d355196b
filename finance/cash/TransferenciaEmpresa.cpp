/*
 * Builds the transfer screen and sends one confirmed transfer per click. The constructor lays out
 * the fields and fills both account lists through the m_licenca broker; Transferir later sends the
 * call through m_financeiro. The two halves share nothing but the widgets: the chosen account
 * travels as the text of the combo item, and its code is cut back out of that text. Each outcome
 * after the confirmation ends in a message box, so the click handler has nothing left to report.
 */
#include "finance/cash/TransferenciaEmpresa.h"
#include "platform/ui/DateEdit.h"

#include "finance/accounts/Comum.h"
#include "finance/cash/server/Transferencia.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "shell/Conexao.h"
#include "shell/Config.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::finance::caixa {

using namespace cv::finance::contas::comum;

TForm_TransferenciaEmpresa::TForm_TransferenciaEmpresa(remote::ConnectionBroker *licenca, remote::ConnectionBroker *financeiro, QWidget *parent)
    : QWidget(parent), m_licenca(ou(licenca, shell::dmConexao().ConnectionBroker_Licenca)),
      m_financeiro(ou(financeiro, shell::dmConexao().ConnectionBroker_Faturamento))
{
    setObjectName(QStringLiteral("Form_TransferenciaEmpresa"));
    setWindowTitle(u8("Transferência entre Contas da Empresa"));
    // Closing the window destroys it, so it has to be created with new, and a caller must not use
    // its pointer after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(640, 200);
    auto *lay = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    const auto botao = [&](const char *nome, const QString &texto) { return botaoDaBarra(this, barra, nome, texto); };
    Button_Transferir = botao("ToolButton_Transferir", QStringLiteral("Transferir"));
    Button_Ajuda = botao("ToolButton_Ajuda", QStringLiteral("Ajuda"));
    Button_Fechar = botao("ToolButton_Fechar", QStringLiteral("&Fechar"));
    barra->addStretch(1);
    lay->addLayout(barra);
    auto *campos = new QFormLayout;
    ComboBox_Origem = new QComboBox(this);
    ComboBox_Origem->setObjectName(QStringLiteral("ComboBox_Origem"));
    ComboBox_Destino = new QComboBox(this);
    ComboBox_Destino->setObjectName(QStringLiteral("ComboBox_Destino"));
    campos->addRow(QStringLiteral("Conta Origem"), ComboBox_Origem);
    campos->addRow(QStringLiteral("Conta Destino"), ComboBox_Destino);
    DateEdit_Data = new cv::ui::DateEdit(QDate::currentDate(), this);
    DateEdit_Data->setObjectName(QStringLiteral("DateEdit_Data"));
    DateEdit_Data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateEdit_Data->setCalendarPopup(true);
    campos->addRow(QStringLiteral("Data Transfer."), DateEdit_Data);
    Edit_Valor = new QDoubleSpinBox(this);
    Edit_Valor->setObjectName(QStringLiteral("Edit_Valor"));
    // The lower bound keeps negative amounts out of the field, but zero stays possible, and it is
    // also the value the field starts with.
    Edit_Valor->setRange(0, 1e12);
    Edit_Valor->setDecimals(2);
    Edit_Valor->setGroupSeparatorShown(true);
    campos->addRow(u8("Valor da Transferência"), Edit_Valor);
    lay->addLayout(campos);
    lay->addStretch(1);
    // The lambda drops the bool that Transferir returns; that result serves callers that invoke
    // the method directly.
    connect(Button_Transferir, &QPushButton::clicked, this, [this] { Transferir(); });
    connect(Button_Fechar, &QPushButton::clicked, this, &QWidget::close);
    // The widgets and their connections exist before the query runs, so this step has nothing to
    // do but fill the two lists.
    protegido([this] {
        data::ClientDataSet ds;
        ds.setRemoteServer(m_licenca);
        ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        ds.setCommandText(QStringLiteral("Select CodigoDaConta,Descricao,Banco,ContaCorrente from ContaBancaria"));
        ds.open();
        for (ds.first(); !ds.eof(); ds.next()) {
            const auto campo = [&](const char *n) { return ds.fieldByName(QLatin1String(n))->asString(); };
            // The code has to stay first in the item, because Transferir takes the first three
            // characters as the account: "002-MOVIMENTO-Banco 001-Conta 123" gives "002". Putting
            // another field in front would send the wrong account.
            const QString item = campo("CodigoDaConta") + QLatin1Char('-') + campo("Descricao").trimmed() + QStringLiteral("-Banco ")
                                 + campo("Banco").trimmed() + QStringLiteral("-Conta ") + campo("ContaCorrente").trimmed();
            ComboBox_Origem->addItem(item);
            ComboBox_Destino->addItem(item);
        }
    });
}

bool TForm_TransferenciaEmpresa::Transferir()
{
    const QString origem = ComboBox_Origem->currentText(), destino = ComboBox_Destino->currentText();
    const double valor = Edit_Valor->value();
    // The confirmation repeats the amount and both accounts in full; any answer but yes returns
    // false before the server is called.
    if (!ui::askYesNo(QStringLiteral("Deseja Transferir R$ ") + text::formatFloat(u"#######0.00", valor) + QStringLiteral(" da Conta ")
                      + origem.trimmed() + QStringLiteral(" para a Conta ") + destino.trimmed()))
        return false;
    // the same account twice and a zero amount are still sent: the server refuses them
    const double dia = double(QDate(1899, 12, 30).daysTo(DateEdit_Data->date()));
    // The call's arguments are positional, so vazio holds the places for which this screen has no
    // value. Removing one would shift everything after it.
    const QString vazio;
    QVariant resposta;
    try {
        // The date goes as a plain number, whole days counted from 30 December 1899, so 1 January
        // 1900 travels as 2.
        resposta = m_financeiro->appServer().call(QLatin1String(server::MetodoTransferenciaDeValores),
                                                  {origem.left(3), destino.left(3), shell::Config().Filial, vazio, vazio, vazio, vazio, dia,
                                                   valor, shell::Config().Login, vazio, QStringLiteral("ENTRE_CONTA_DA_EMRPESA"),
                                                   QStringLiteral("TED")});
    } catch (const data::RemoteError &e) {
        ui::showMessage(u8("Transferência não efetuada.\r") + e.message());
        return false;
    }
    // An answer that is empty or does not convert to true counts as not transferred. In that case
    // there is no reason text to show, unlike the RemoteError branch above.
    if (resposta.toBool()) {
        ui::showMessage(u8("Transferência efeuada com sucesso..."));
        return true;
    }
    ui::showMessage(u8("Transferência não efetuada."));
    return false;
}

// teclaDaTela sees each key first; what it does not take goes on to QWidget, so normal key
// handling continues.
void TForm_TransferenciaEmpresa::keyPressEvent(QKeyEvent *e)
{
    if (!teclaDaTela(this, e))
        QWidget::keyPressEvent(e);
}

} // namespace cv::finance::caixa
