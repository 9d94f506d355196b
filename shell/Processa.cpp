#include "shell/Processa.h"
#include "platform/ui/WaitWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace cv::shell {

namespace {
QPointer<TForm_Processa> g_shown;
}

TForm_Processa::TForm_Processa(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Form_Processa"));
    cv::ui::markAsWaitWindow(this);
    setWindowTitle(QStringLiteral("P r o c e s s a n d o "));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(376, 103);
    setCursor(Qt::BusyCursor);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    Panel_Processo = new QFrame(this);
    Panel_Processo->setObjectName(QStringLiteral("Panel_Processo"));
    Panel_Processo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel_Processo->setLineWidth(2);
    Panel_Processo->setAutoFillBackground(true);
    QPalette pal = Panel_Processo->palette();
    pal.setColor(QPalette::Window, Qt::white);
    Panel_Processo->setPalette(pal);
    auto *inner = new QVBoxLayout(Panel_Processo);

    Label1 = new QLabel(QStringLiteral("Aguarde..."), Panel_Processo);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont f1(QStringLiteral("Verdana"));
    f1.setPixelSize(16);
    f1.setBold(true);
    Label1->setFont(f1);
    QPalette blue = Label1->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    Label1->setPalette(blue);

    Label_Mensagem = new QLabel(QStringLiteral("Mensagem"), Panel_Processo);
    Label_Mensagem->setObjectName(QStringLiteral("Label_Mensagem"));
    Label_Mensagem->setAlignment(Qt::AlignCenter);
    QFont f2(QStringLiteral("Arial"));
    f2.setBold(true);
    Label_Mensagem->setFont(f2);

    inner->addWidget(Label1);
    inner->addWidget(Label_Mensagem);
    outer->addWidget(Panel_Processo, 1);

    ProgressBar_Processo = new QProgressBar(this);
    ProgressBar_Processo->setObjectName(QStringLiteral("ProgressBar_Processo"));
    ProgressBar_Processo->setFixedHeight(16);
    ProgressBar_Processo->setTextVisible(false);
    ProgressBar_Processo->setRange(0, 0);
    outer->addWidget(ProgressBar_Processo);
}

void TForm_Processa::setMaximum(int maximum)
{
    // A maximum of 0 is an empty bar, not Qt's busy indicator.
    ProgressBar_Processo->setRange(0, std::max(maximum, 1));
    ProgressBar_Processo->setValue(0);
}

void TForm_Processa::setPosition(int position)
{
    ProgressBar_Processo->setValue(std::clamp(position, ProgressBar_Processo->minimum(), ProgressBar_Processo->maximum()));
    repaintNow();
}

void TForm_Processa::stepIt()
{
    // Step 1, wrapping to the start past the maximum as the old bar did.
    int next = ProgressBar_Processo->value() + 1;
    if (next > ProgressBar_Processo->maximum())
        next = ProgressBar_Processo->minimum();
    setPosition(next);
}

void TForm_Processa::repaintNow()
{
    if (!isVisible())
        return;
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TForm_Processa::closeEvent(QCloseEvent *event)
{
    if (g_shown == this)
        g_shown = nullptr;
    cv::ui::markAsWaitWindow(this, false);
    QWidget::closeEvent(event);
}

TForm_Processa *Form_Processa()
{
    return g_shown.data();
}

void MostraProcessa(const QString &Mensagem, int Maximo)
{
    TForm_Processa *w = g_shown.data();
    if (!w) {
        w = new TForm_Processa;
        g_shown = w;
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
        }
    }
    w->setMaximum(Maximo);
    w->Label_Mensagem->setText(Mensagem);
    w->show();
    w->raise();
    w->repaintNow();
}

void FechaProcessa()
{
    TForm_Processa *w = g_shown.data();
    g_shown = nullptr;
    if (!w)
        return;
    cv::ui::markAsWaitWindow(w, false);
    w->hide();
    // Hiding hands the activation back through the window system's queue; a window destroyed
    // before that queue is read left the activation change pointing at it (a crash when the next
    // wait window processed events). It goes once the event loop has read the queue.
    w->deleteLater();
}

} // namespace cv::shell
