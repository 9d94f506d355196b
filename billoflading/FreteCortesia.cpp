/*
 * Shows a warning and, once the user agrees, asks the billing server to run one batch that changes
 * the invoicing state of the courtesy bills. The screen sends no arguments and selects no bills
 * itself; it only turns the server's answer into one of three messages, for true, false or an
 * error.
 */
#include "billoflading/FreteCortesia.h"
#include "billoflading/TelasEmLote.h"

#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/DiversosTela.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::billoflading {

// A null broker falls back to the shell's shared billing connection. The screen does not take
// ownership of the broker, which must outlive it.
TForm_FreteCortesia::TForm_FreteCortesia(remote::ConnectionBroker *faturamento, QWidget *parent)
    : QWidget(parent), m_faturamento(faturamento ? faturamento : shell::dmConexao().ConnectionBroker_Faturamento)
{
    setObjectName(QStringLiteral("Form_FreteCortesia"));
    setWindowTitle(QString::fromUtf8("Alterar Situação de Conhecimento - Frete Cortesia"));
    // Closing destroys the screen, so a pointer to it must not be kept past that.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(460, 240);

    auto *layout = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("ToolBar1"));
    ToolButton_Ajuda = new QToolButton(barra);
    ToolButton_Ajuda->setObjectName(QStringLiteral("ToolButton_Ajuda"));
    ToolButton_Ajuda->setText(QStringLiteral("Ajuda"));
    ToolButton_Fechar = new QToolButton(barra);
    ToolButton_Fechar->setObjectName(QStringLiteral("ToolButton_Fechar"));
    ToolButton_Fechar->setText(QStringLiteral("Fechar"));
    barra->addWidget(ToolButton_Ajuda);
    barra->addWidget(ToolButton_Fechar);
    layout->addWidget(barra);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The limit of R$ 0.09 is only text here. The call carries no amount, so editing this warning
    // does not change which bills the batch takes.
    Memo1->setPlainText(QString::fromUtf8("Atenção! Esta opção vai alterar a situação de faturamento\nde\n"
                                          "todos os fretes com valor menor ou igual a R$ 0.09 (Frete\nCortesia)."));
    layout->addWidget(Memo1);
    BitBtn_Alterar = new QPushButton(QStringLiteral("Alterar Agora"), this);
    BitBtn_Alterar->setObjectName(QStringLiteral("BitBtn_Alterar"));
    BitBtn_Alterar->setToolTip(QStringLiteral("Alterar Agora"));
    layout->addWidget(BitBtn_Alterar);

    connect(BitBtn_Alterar, &QPushButton::clicked, this, &TForm_FreteCortesia::alterarAgora);
    connect(ToolButton_Fechar, &QToolButton::clicked, this, &QWidget::close);
    // This context lets Escape work while the focus is in the memo or on a button, without
    // answering for other windows.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, &QWidget::close);
    auto *captura = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(captura, &QShortcut::activated, this, [this] { shell::CapturaTela(this); });
}

// A false answer or an error is told to the user: the batch did not run, and saying nothing
// would let the user take the bills as changed.
void TForm_FreteCortesia::alterarAgora()
{
    if (!ui::askYesNo(QString::fromUtf8("Confirma este Lançamentoo?")))
        return;
    try {
        // The connection is opened only after the user agrees, and inside the try, so a failure to
        // connect is reported like a failure of the batch.
        conectaSeFechado(m_faturamento);
        if (m_faturamento->appServer().call(QStringLiteral("AlteraSituacaoFaturamentoFreteCortesia"), {}).toBool())
            ui::showMessage(QString::fromUtf8("Lançamento Conluído com Sucesso..."));
        else
            ui::showMessage(QString::fromUtf8("A situação de faturamento dos fretes cortesia não foi alterada."));
    } catch (const std::exception &e) {
        // The error's own text follows the colon, which tells this case apart from a plain false
        // answer.
        ui::showMessage(QString::fromUtf8("A situação de faturamento dos fretes cortesia não foi alterada: ") +
                        QString::fromUtf8(e.what()));
    }
}

} // namespace cv::billoflading
