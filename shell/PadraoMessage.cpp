/*
 * Shows a yes/no question and returns the answer as a bool. The icon, the memo and a zero-size
 * edit send their key presses through eventFilter to keyPressEvent, which handles Enter and Escape
 * and drops the rest. With the button panel showing, the two keys answer through responde; without
 * it they just close the box. Confirma builds the dialog, fills in the text, runs it modally and
 * reads the answer afterwards.
 */
#include "shell/PadraoMessage.h"

#include "platform/ui/ModalRunner.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

namespace cv::shell {

TForm_PadraoMessage::TForm_PadraoMessage(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form_PadraoMessage"));
    setWindowTitle(QStringLiteral("Carrovelox"));
    resize(420, 190);

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    Image = new QLabel(this);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(48, 48));
    Image->setAlignment(Qt::AlignTop);
    // Lets a click on the icon close the box when it has no buttons; a QLabel has no click signal
    // of its own.
    Image->installEventFilter(this);
    top->addWidget(Image);

    Memo = new QPlainTextEdit(QStringLiteral("Texto da Mensagem"), this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    Memo->setFrameStyle(QFrame::NoFrame);
    // Tab passes the memo by, but a click can still give it the focus, which eventFilter then
    // hands to txtfoco.
    Memo->setFocusPolicy(Qt::ClickFocus);
    Memo->viewport()->setAutoFillBackground(false);
    Memo->installEventFilter(this);
    top->addWidget(Memo, 1);
    layout->addLayout(top, 1);

    // Invisible, it takes the keys so the memo never shows a caret.
    txtfoco = new QLineEdit(this);
    txtfoco->setObjectName(QStringLiteral("txtfoco"));
    // Zero size instead of hide(), because a hidden widget cannot hold the keyboard focus.
    txtfoco->setFixedSize(0, 0);
    txtfoco->installEventFilter(this);
    layout->addWidget(txtfoco);

    Panel_Botoes = new QWidget(this);
    Panel_Botoes->setObjectName(QStringLiteral("Panel_Botoes"));
    auto *buttons = new QHBoxLayout(Panel_Botoes);
    buttons->addStretch();
    btnsim = new QPushButton(QStringLiteral("&Sim"), Panel_Botoes);
    btnsim->setObjectName(QStringLiteral("btnsim"));
    btnsim->setFlat(true);
    btnsim->setAutoDefault(false);
    btnnao = new QPushButton(QStringLiteral("&Não"), Panel_Botoes);
    btnnao->setObjectName(QStringLiteral("btnnao"));
    btnnao->setFlat(true);
    btnnao->setAutoDefault(false);
    buttons->addWidget(btnsim);
    buttons->addWidget(btnnao);
    buttons->addStretch();
    layout->addWidget(Panel_Botoes);

    connect(btnsim, &QPushButton::clicked, this, [this] { responde(true); });
    connect(btnnao, &QPushButton::clicked, this, [this] { responde(false); });
    // The dialog is not shown yet; Qt remembers this widget and gives it the focus when the window
    // opens.
    txtfoco->setFocus();
}

void TForm_PadraoMessage::responde(bool sim)
{
    // Stored before done, which ends the modal run; Confirma asks for the answer right after that.
    m_resposta = sim;
    done(sim ? QDialog::Accepted : QDialog::Rejected);
}

bool TForm_PadraoMessage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Memo && event->type() == QEvent::FocusIn) {
        txtfoco->setFocus();
        // Returning false lets the memo finish handling its own focus event.
        return false;
    }
    // isVisibleTo tells whether the panel would show along with the dialog, so the test does not
    // depend on the dialog itself being on screen.
    if (watched == Image && event->type() == QEvent::MouseButtonRelease && !Panel_Botoes->isVisibleTo(this)) {
        done(QDialog::Rejected);
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        // Called directly and then reported as handled, so the watched widget does not see the
        // key: arrows or Ctrl+C have no effect in the memo.
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TForm_PadraoMessage::keyPressEvent(QKeyEvent *event)
{
    txtfoco->clear();
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Other keys stop here and are not passed to QDialog.
    if (!enter && key != Qt::Key_Escape)
        return;
    if (Panel_Botoes->isVisibleTo(this))
        responde(enter);
    else
        done(QDialog::Rejected);
}

bool Confirma(const QString &Mensagem)
{
    TForm_PadraoMessage dialog(QApplication::activeWindow());
    // The text must be in place before the cursor selects the document, because the alignment is
    // set on the blocks that exist then. Each line of the message is a block of its own.
    dialog.Memo->setPlainText(QStringLiteral("\n\n\n\n\n") + Mensagem);
    // Centred text, as the memo showed it.
    QTextCursor cursor(dialog.Memo->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // Merging changes only the alignment and leaves the other block settings as they are.
    cursor.mergeBlockFormat(centred);
    dialog.Panel_Botoes->setVisible(true);
    cv::ui::runModal(dialog);
    return dialog.resposta();
}

} // namespace cv::shell
