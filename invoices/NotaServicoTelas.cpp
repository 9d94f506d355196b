/*
 * Turns a typed point into a comma inside one screen, and registers the service-invoice screens by
 * name. The key filter is installed on the application, so it sees keys bound for any widget and
 * passes on those outside its screen. It is a child of that screen and goes with it.
 */
#include "invoices/NotaServicoTelas.h"

#include "invoices/CondicaoFaturamanto.h"
#include "invoices/NotaFiscalServico.h"
#include "invoices/ObsNotaFiscalSaida.h"
#include "invoices/TiposDeServicos.h"
#include "platform/ui/ScreenRegistry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace cv::invoices {

namespace {

class VirgulaDecimal : public QObject {
public:
    explicit VirgulaDecimal(QWidget *tela) : QObject(tela), m_tela(tela) { qApp->installEventFilter(this); }
    ~VirgulaDecimal() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || m_reenviando)
            return false;
        // Key presses can reach objects that are not widgets first, such as the native window;
        // those pass, and the widget's own event is handled.
        auto *w = qobject_cast<QWidget *>(watched);
        if (!w || !m_tela || (w != m_tela && !m_tela->isAncestorOf(w)))
            return false;
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->text() != QLatin1String(".") || k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        QKeyEvent virgula(QEvent::KeyPress, Qt::Key_Comma, k->modifiers(), QStringLiteral(","));
        // The filter sees the comma it sends too, and the flag lets it through; returning true
        // then drops the point.
        m_reenviando = true;
        QApplication::sendEvent(w, &virgula);
        m_reenviando = false;
        return true;
    }

private:
    QPointer<QWidget> m_tela;
    bool m_reenviando = false;
};

} // namespace

void virgulaDecimal(QWidget *tela) { new VirgulaDecimal(tela); }

void registraTelasDeNotaDeServico()
{
    ui::registerScreen(QStringLiteral("TForm_NotaFiscalServico"), [] { return new TForm_NotaFiscalServico; });
    ui::registerScreen(QStringLiteral("TForm_TiposDeServicos"), [] { return new TForm_TiposDeServicos; });
    ui::registerScreen(QStringLiteral("TForm_CondicaoFaturamanto"), [] { return new TForm_CondicaoFaturamanto; });
    ui::registerScreen(QStringLiteral("TForm_ObsNotaFiscalSaida"), [] { return new TForm_ObsNotaFiscalSaida; });
}

} // namespace cv::invoices
