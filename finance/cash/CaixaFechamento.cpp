/*
 * Closes a cash account up to a chosen date, leaving the work itself to the financial server. The
 * constructor builds the widgets, wires the two buttons and fills the account list through
 * m_financeiro, the broker the closing uses later too. ExecutarFechamento cuts the account and
 * branch out of the chosen item's text and sends them with the date in one remote call. Both trips
 * to the server run inside protegido.
 */
#include "finance/cash/CaixaFechamento.h"
#include "platform/ui/DateEdit.h"

#include "finance/accounts/Comum.h"
#include "finance/cash/ContasDoCaixa.h"
#include "finance/cash/server/FechamentoDoCaixa.h"
#include "platform/remote/ConnectionBroker.h"
#include "shell/Conexao.h"
#include "shell/Config.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::finance::caixa {

using namespace cv::finance::contas::comum;

TForm_CaixaFechamento::TForm_CaixaFechamento(remote::ConnectionBroker *financeiro, QWidget *parent)
    : QWidget(parent), m_financeiro(ou(financeiro, shell::dmConexao().ConnectionBroker_Faturamento))
{
    setObjectName(QStringLiteral("Form_CaixaFechamento"));
    setWindowTitle(QStringLiteral("Fechamento do Caixa"));
    // Closing the window deletes it, so it has to be created with new, and no pointer to it may be
    // used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(560, 170);
    auto *lay = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    Button_Executar = new QPushButton(QStringLiteral("Executar fechamento"), this);
    Button_Executar->setObjectName(QStringLiteral("ToolButton_Executar"));
    Button_Fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    Button_Fechar->setObjectName(QStringLiteral("ToolButton_Fechar"));
    barra->addWidget(Button_Executar);
    barra->addWidget(Button_Fechar);
    barra->addStretch(1);
    lay->addLayout(barra);
    auto *campos = new QFormLayout;
    ComboBox_Caixa = new QComboBox(this);
    ComboBox_Caixa->setObjectName(QStringLiteral("ComboBox_Caixa"));
    campos->addRow(QStringLiteral("Caixa"), ComboBox_Caixa);
    DateEdit_FecharAte = new cv::ui::DateEdit(QDate::currentDate(), this);
    DateEdit_FecharAte->setObjectName(QStringLiteral("DateEdit_FecharAte"));
    DateEdit_FecharAte->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateEdit_FecharAte->setCalendarPopup(true);
    campos->addRow(u8("Fechar até"), DateEdit_FecharAte);
    lay->addLayout(campos);
    lay->addStretch(1);
    connect(Button_Executar, &QPushButton::clicked, this, [this] { ExecutarFechamento(); });
    connect(Button_Fechar, &QPushButton::clicked, this, &QWidget::close);
    protegido([this] { encheListaDeCaixas(ComboBox_Caixa, m_financeiro, shell::Config().Nivel, shell::Config().Filial); });
}

bool TForm_CaixaFechamento::ExecutarFechamento()
{
    const QString item = ComboBox_Caixa->currentText();
    // No text means no account is chosen, as when the list came back without rows; the server is
    // not called then.
    if (item.isEmpty())
        return false;
    bool feito = false;
    // nothing is shown after a closing; a refusal comes back as the server's message
    protegido([&] {
        // The item is cut by position: "01 0123 1.1.01 CAIXA" gives account "0123" and branch
        // "01". The account goes first in the arguments, then the branch, then the date.
        m_financeiro->appServer().call(QLatin1String(server::MetodoFechaCaixa),
                                       {contaDoItem(item), filialDoItem(item), DateEdit_FecharAte->date()});
        // Reached only when the call returns without throwing, so a refusal leaves the false set
        // above.
        feito = true;
    });
    return feito;
}

void TForm_CaixaFechamento::keyPressEvent(QKeyEvent *e)
{
    if (!teclaDaTela(this, e))
        QWidget::keyPressEvent(e);
}

} // namespace cv::finance::caixa
