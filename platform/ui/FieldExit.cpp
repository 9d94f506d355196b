#include "platform/ui/FieldExit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>

namespace cv::ui {

namespace {

class SaidaDoCampo : public QObject {
public:
    SaidaDoCampo(QWidget *campo, std::function<void()> acao, QList<QWidget *> exceto)
        : QObject(campo), m_acao(std::move(acao))
    {
        for (QWidget *w : exceto)
            m_exceto << w;
        campo->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::FocusOut)
            return false;
        // by now the application's focus widget is the one receiving the focus
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(e)->reason();
        switch (motivo) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::MouseFocusReason:
        case Qt::ShortcutFocusReason:
            break;
        default:
            return false;
        }
        // a click on such a button runs the action itself; reached by Tab it has not run yet
        if (motivo == Qt::MouseFocusReason)
            for (const QPointer<QWidget> &w : std::as_const(m_exceto))
                if (w && w == QApplication::focusWidget())
                    return false;
        m_acao();
        return false;
    }

private:
    std::function<void()> m_acao;
    QList<QPointer<QWidget>> m_exceto;
};

} // namespace

void onFieldExit(QWidget *field, std::function<void()> action, QList<QWidget *> except)
{
    new SaidaDoCampo(field, std::move(action), std::move(except));
}

} // namespace cv::ui
