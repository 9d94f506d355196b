/*
 * Shows pages in a modal window and routes what the user does there to a printer or a file.
 * PreviewWindow knows nothing of documents: it works through the callbacks of a PreviewSource,
 * which showPagePreview fills for page reports and showTextPreview for text ones. Page changes,
 * zoom changes and resizes all end in refresh, which sizes the canvas and repaints it. Printing
 * from a preview goes back through the same send functions that may open one, and insidePreview is
 * what they ask to avoid opening a second.
 */
#include "platform/print/PreviewWindow.h"
#include "platform/os/InstallFolder.h"

#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/print/PrinterChoice.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::print {

// Defined beside paintPage and declared here by hand, so both signatures must be changed together.
PagePreviewHook &pagePreviewHookSlot();

namespace {

// Draws the surround, a shadow and the white sheet, then leaves the sheet's content to the
// callback.
class PageCanvas : public QWidget {
public:
    explicit PageCanvas(PreviewWindow *w) : QWidget(w), m_w(w) {}
    std::function<void(QPainter &, const QRectF &)> paintPage;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().dark());
        // The sheet sits 8 pixels inside the canvas on every side. refresh adds those 16 pixels to
        // the canvas size and scale takes them off the view, so the three figures must change
        // together.
        const QRectF page = QRectF(rect()).adjusted(8, 8, -8, -8);
        p.fillRect(page.translated(3, 3), Qt::darkGray);
        p.fillRect(page, Qt::white);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        if (paintPage)
            paintPage(p, page);
    }

private:
    PreviewWindow *m_w;
};

} // namespace

PreviewWindow::PreviewWindow(PreviewSource source, const QString &caption, int zoom, QWidget *parent)
    : QDialog(parent), m_src(std::move(source)), m_zoom(zoom)
{
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(caption);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);

    auto *bar = new QHBoxLayout;
    // Buttons join the bar in the order of these calls, so moving a call moves its button.
    const auto button = [&](const QString &name, const QString &text, auto slot) {
        auto *b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(text);
        connect(b, &QToolButton::clicked, this, slot);
        bar->addWidget(b);
        return b;
    };
    button(QStringLiteral("Button_Primeira"), QStringLiteral("|<"), [this] { setPage(0); });
    button(QStringLiteral("Button_Anterior"), QStringLiteral("<"), [this] { setPage(m_page - 1); });
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("Label_Pagina"));
    bar->addWidget(m_pageLabel);
    button(QStringLiteral("Button_Proxima"), QStringLiteral(">"), [this] { setPage(m_page + 1); });
    button(QStringLiteral("Button_Ultima"), QStringLiteral(">|"), [this] { setPage(m_src.pageCount() - 1); });

    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("ComboBox_Zoom"));
    m_zoomBox->addItem(QStringLiteral("Página inteira"), int(Zoom::FitPage));
    m_zoomBox->addItem(QStringLiteral("Largura da página"), int(Zoom::FitWidth));
    for (int z : {50, 75, 100, 125, 150, 200})
        m_zoomBox->addItem(QStringLiteral("%1%").arg(z), z);
    // activated fires only on a user's choice, not on setCurrentIndex, so setZoom can select an
    // entry without calling itself again.
    connect(m_zoomBox, &QComboBox::activated, this, [this](int i) { setZoom(m_zoomBox->itemData(i).toInt()); });
    bar->addWidget(m_zoomBox);
    bar->addStretch();
    // A source that leaves print or save unset gets a window without that button.
    if (m_src.print)
        button(QStringLiteral("Button_Imprimir"), QStringLiteral("Imprimir"), [this] { m_src.print(this); });
    if (m_src.save)
        button(QStringLiteral("Button_Salvar"), QStringLiteral("Salvar"), [this] { m_src.save(this); });
    button(QStringLiteral("Button_Fechar"), QStringLiteral("Fechar"), [this] { accept(); });

    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignCenter);
    auto *canvas = new PageCanvas(this);
    canvas->paintPage = [this](QPainter &p, const QRectF &r) {
        // With no pages m_page stays 0, which is not a valid index, so the check keeps paint from
        // being called at all.
        if (m_src.paint && m_page < m_src.pageCount())
            m_src.paint(p, r, m_page);
    };
    m_canvas = canvas;
    m_scroll->setWidget(m_canvas);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_scroll);
    if (const QScreen *s = QApplication::primaryScreen())
        resize(s->availableSize() * 0.9);
    // Comes last because it selects an entry in the zoom box and refreshes the label, the canvas
    // and the scroll area, all of which must exist by then.
    setZoom(zoom);
}

// Gives screen pixels per millimetre of the page. A fixed zoom starts from the screen's logical
// dpi: at 96 dpi and 150% it is 96 / 25.4 * 1.5 = 5.67, so a 210 mm page is 1190 pixels wide.
// Negative values other than FitWidth fit the whole page, by the tighter of the two sides.
double PreviewWindow::scale() const
{
    const QSizeF mm = m_src.pageSizeMm(m_page);
    const QSize view = m_scroll->viewport()->size() - QSize(16, 16);
    if (m_zoom == int(Zoom::FitWidth))
        return view.width() / mm.width();
    if (m_zoom < 0)
        return std::min(view.width() / mm.width(), view.height() / mm.height());
    return logicalDpiX() / 25.4 * m_zoom / 100.0;
}

void PreviewWindow::setPage(int page)
{
    // The inner max keeps the upper bound at 0 when there are no pages; std::clamp is undefined
    // when its bounds cross. Thanks to the clamp the previous and next buttons need no checks of
    // their own.
    m_page = std::clamp(page, 0, std::max(0, m_src.pageCount() - 1));
    refresh();
}

void PreviewWindow::setZoom(int z)
{
    // Zero stands for an unset zoom and means 100%.
    m_zoom = z == 0 ? 100 : z;
    int idx = m_zoomBox->findData(m_zoom);
    if (idx < 0) {   // a layout's own zoom (98%) joins the list
        m_zoomBox->addItem(QStringLiteral("%1%").arg(m_zoom), m_zoom);
        idx = m_zoomBox->count() - 1;
    }
    m_zoomBox->setCurrentIndex(idx);
    refresh();
}

void PreviewWindow::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    refresh();
    // on first show the scroll area's viewport takes its size after this event: fit again then
    QMetaObject::invokeMethod(this, [this] { refresh(); }, Qt::QueuedConnection);
}

void PreviewWindow::refresh()
{
    const int n = m_src.pageCount();
    m_pageLabel->setText(QStringLiteral("Página %1 de %2").arg(n ? m_page + 1 : 0).arg(n));
    // An empty document shows 0 of 0 and stops here, since the size callback may index a page that
    // does not exist.
    if (n == 0)
        return;
    const QSizeF mm = m_src.pageSizeMm(m_page);
    const double k = scale();
    m_canvas->resize(int(mm.width() * k) + 16, int(mm.height() * k) + 16);
    // Resizing to the same size repaints nothing, and moving between pages of equal size is just
    // that case, so the repaint is asked for explicitly.
    m_canvas->update();
}

// ---- the outputs that go through the preview -----------------------------------------

namespace {

PagePreviewChoiceHook &previewChoiceHook()
{
    static PagePreviewChoiceHook h;
    return h;
}

// The modal preview; `printed` is set when a print from it succeeded.
void showPagePreview(const PageDocument &doc, bool fitWidth, bool &printed)
{
    // The callbacks hold references to doc and printed. That holds up because exec does not return
    // until the window closes, and the window is gone before this function ends.
    PreviewSource src;
    src.pageCount = [&doc] { return int(doc.pages.size()); };
    src.pageSizeMm = [&doc](int) { return doc.setup.pageSizeMm(); };
    src.paint = [&doc](QPainter &p, const QRectF &r, int i) { paintPage(p, r, doc.pages[i], doc.setup); };
    src.print = [&doc, &printed](QWidget *parent) {
        // Checked before the dialog, so a machine without printers goes straight to the fallback
        // instead of offering an empty choice.
        if (!printerExists(QString())) {
            printed = pagesWithoutPrinter(doc);
            return;
        }
        QPrinter printer;
        QPrintDialog dlg(&printer, parent);
        if (dlg.exec() != QDialog::Accepted)
            return;
        const PrinterChoice escolha = choiceOf(printer);
        // The dialog can also choose a file as output; a PDF path then wins over the printer name.
        printed = escolha.pdfFile.isEmpty() ? printPages(doc, escolha.printer) : !exportPdf(doc, escolha.pdfFile).isEmpty();
    };
    src.save = [&doc](QWidget *parent) {
        const bool texto = doc.setup.offersPlainText;
        const QString path = QFileDialog::getSaveFileName(parent, texto ? QStringLiteral("Salvar") : QStringLiteral("Salvar como PDF"),
                                                          cv::os::dialogStartPath(doc.setup.title),
                                                          texto ? QStringLiteral("PDF (*.pdf);;Texto (*.txt)") : QStringLiteral("PDF (*.pdf)"));
        if (path.isEmpty())
            return;
        // The extension in the returned path decides the format, not the filter selected in the
        // dialog; anything but .txt is written as PDF.
        if (texto && path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
            exportPlainText(doc, path);
        else
            exportPdf(doc, path);
    };
    PreviewWindow w(src, doc.setup.title, fitWidth ? int(PreviewWindow::Zoom::FitWidth) : int(PreviewWindow::Zoom::FitPage),
                    QApplication::activeWindow());
    w.showMaximized();
    w.exec();
}

} // namespace

void previewPages(const PageDocument &doc, bool fitWidth)
{
    // Lives until the function returns, so it covers a hook's run as well as the window's.
    PreviewScope previa;
    if (pagePreviewHookSlot()) {
        pagePreviewHookSlot()(doc);
        return;
    }
    bool printed = false;
    showPagePreview(doc, fitWidth, printed);
}

bool previewPagesPrinted(const PageDocument &doc, bool fitWidth)
{
    PreviewScope previa;
    if (previewChoiceHook()) {
        // The page hook still sees the pages when a choice hook is set, and sees them first.
        // Printing follows only if the choice answers true, and the result is then what printPages
        // reports.
        if (pagePreviewHookSlot())
            pagePreviewHookSlot()(doc);
        return previewChoiceHook()(doc) && printPages(doc);
    }
    if (pagePreviewHookSlot()) {
        pagePreviewHookSlot()(doc);
        return false;
    }
    bool printed = false;
    showPagePreview(doc, fitWidth, printed);
    return printed;
}

PagePreviewChoiceHook setPagePreviewChoiceHook(PagePreviewChoiceHook hook)
{
    PagePreviewChoiceHook prev = std::move(previewChoiceHook());
    previewChoiceHook() = std::move(hook);
    return prev;
}

// Finds the destination in a fixed order: a PDF file, a raw file, the set-up's printer when the
// document names none, then the document's own printer or the default. The first that applies ends
// the search, so reordering the steps changes where documents go.
bool sendTextToPrinter(const TextDocument &doc)
{
    const TextSettings &s = doc.settings;
    const bool grafico = s.printer == PrinterModel::Grafico;
    const QString propria = grafico ? s.systemPrinter : s.queue;
    // The document's own PDF path comes first; takeChosenPdf is called only when there is none.
    if (const QString pdf = s.pdfFile.isEmpty() ? takeChosenPdf(propria) : s.pdfFile; !pdf.isEmpty())
        return writeTextPdf(doc, pdf);
    // Raw output to a file needs no printer, so it leaves before the printer checks. The Grafico
    // model does not use this route.
    if (!grafico && !s.rawFile.isEmpty())
        return sendRaw(doc);
    // The non-empty test is what ends the recursion: the copy carries a printer name, so propria
    // is not empty on the second pass and this branch is not taken again. An empty name would come
    // back here unchanged.
    if (propria.isEmpty() && printerExists(printerChoice().printer) && !printerChoice().printer.isEmpty()) {
        // The document is const, so the printer is filled in on a copy and the caller's settings
        // stay as they were.
        TextDocument escolhida = doc;
        (grafico ? escolhida.settings.systemPrinter : escolhida.settings.queue) = printerChoice().printer;
        return sendTextToPrinter(escolhida);
    }
    if (!printerExists(propria))
        return textWithoutPrinter(doc);
    return grafico ? printTextToSystemPrinter(doc) : sendRaw(doc);
}

bool textWithoutPrinter(const TextDocument &doc)
{
    // Same rule as pagesWithoutPrinter: preview first, and a PDF path when already inside one.
    if (!insidePreview())
        return previewTextPrinted(doc);
    const QString pdf = askPdfPath(doc.settings.title);
    return !pdf.isEmpty() && writeTextPdf(doc, pdf);
}

namespace {

TextPreviewHook &textPreviewHook()
{
    static TextPreviewHook h;
    return h;
}

// The modal text preview; `printed` is set when a print from it succeeded.
void showTextPreview(const TextDocument &doc, bool &printed)
{
    PreviewScope previa;
    if (textPreviewHook()) {
        textPreviewHook()(doc);
        // The hook path leaves printed untouched, so previewTextPrinted answers false under a
        // hook.
        return;
    }
    const TextSettings &s = doc.settings;
    PreviewSource src;
    src.pageCount = [&doc] { return int(doc.pages.size()); };
    // Text pages may differ in size, so each is measured by its own index, unlike page reports,
    // where one set-up serves all.
    src.pageSizeMm = [&doc](int i) { return textPageSizeMm(doc.pages[i], doc.settings); };
    const bool ruled = s.preview.look == PageLook::Ruled;
    const bool striped = s.preview.look == PageLook::Striped;
    src.paint = [&doc, ruled, striped](QPainter &p, const QRectF &r, int i) {
        paintTextPage(p, r, doc.pages[i], doc.settings, ruled, striped);
    };
    src.print = [&doc, &printed](QWidget *) {
        // Only ever set to true, so a failed second attempt does not erase an earlier successful
        // print.
        if (sendTextToPrinter(doc))
            printed = true;
    };
    if (s.preview.showSave)
        src.save = [&doc](QWidget *parent) {
            const QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Salvar"), cv::os::dialogStartPath(doc.settings.title),
                                                              QStringLiteral("PDF (*.pdf);;Texto (*.txt)"));
            if (path.isEmpty())
                return;
            if (path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) {
                QFile f(path);
                if (!f.open(QIODevice::WriteOnly) || f.write(plainText(doc)) < 0)
                    printMessage(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(path));
            } else {
                writeTextPdf(doc, path);
            }
        };
    // An empty caption falls back to the document's title, and a preview zoom of 0 opens at 100%
    // through setZoom.
    PreviewWindow w(src, s.preview.caption.isEmpty() ? s.title : s.preview.caption, s.preview.zoom,
                    QApplication::activeWindow());
    w.showMaximized();
    w.exec();
}

} // namespace

TextPreviewHook setTextPreviewHook(TextPreviewHook hook)
{
    TextPreviewHook prev = std::move(textPreviewHook());
    textPreviewHook() = std::move(hook);
    return prev;
}

bool previewTextPrinted(const TextDocument &doc)
{
    bool printed = false;
    showTextPreview(doc, printed);
    return printed;
}

bool defaultTextOutput(const TextDocument &doc)
{
    if (!doc.settings.preview.enabled)
        return sendTextToPrinter(doc);
    bool printed = false;
    showTextPreview(doc, printed);
    // True here means the preview was shown, whether or not anything was printed from it;
    // previewTextPrinted tells the two apart. Without a preview the result is that of the sending
    // itself.
    return true;
}

} // namespace cv::print
