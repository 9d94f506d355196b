/*
 * Gives screens their window-bound helpers: capture to a JPEG file, shared keys, help, centring,
 * printer choice and grey pictures. The two Ctrl+K routines go through CapturaTela, which saves by
 * way of CapturaTelaArquivo and then reports the path; a failed capture throws, and the key
 * routines turn that into a message. ConfiguraImpressora stores the printer choice of the run and
 * ImpressoraPadrao reads it.
 */
#include "shell/DiversosTela.h"

#include "shell/Diversos.h"
#include "platform/os/InstallFolder.h"
#include "platform/text/DateFormat.h"
#include "platform/print/PrinterChoice.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"

#include <QShortcut>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <cmath>
#include <stdexcept>

namespace cv::shell {

QString CapturaTelaArquivo(QWidget *)
{
    // The argument is ignored: the active window is pictured, so an open dialog is captured
    // instead of the screen beneath it.
    QWidget *janela = QApplication::activeWindow();
    if (!janela)
        janela = QApplication::activeModalWidget();
    if (!janela)
        throw std::runtime_error("Nenhuma tela ativa para capturar");
    // A file name, not a stamped record: the workstation's clock is what the user expects.
    const QDateTime agora = QDateTime::currentDateTime();
    const QString pasta = cv::os::installSubFolder(QStringLiteral("img"));
    const QString caminho = pasta + u'/' + QStringLiteral("IMG")
                            + cv::text::formatDateTime(u"ddmmyyyyhhnnss", agora)
                            + QStringLiteral(".jpeg");
    const QImage imagem = janela->grab().toImage();
    // toStdString gives UTF-8, which capturaDizendoAFalha reads back with fromUtf8, so the accents
    // survive.
    if (imagem.isNull() || !imagem.save(caminho, "JPEG"))
        throw std::runtime_error(("Não foi possível gravar " + caminho).toStdString());
    return caminho;
}

namespace {

void capturaDizendoAFalha(QWidget *tela)
{
    // This runs while a key event is being handled, and an exception must not travel out through
    // Qt's event loop.
    try {
        CapturaTela(tela);
    } catch (const std::exception &x) {
        ui::showMessage(QString::fromUtf8(x.what()));
    }
}

} // namespace

bool TeclaComumDaTela(QWidget *tela, const QKeyEvent *e)
{
    // Escape counts with any modifier, and Ctrl+K below also with Shift or Alt added;
    // CapturaNoCtrlK is the strict one.
    if (e->key() == Qt::Key_Escape) {
        tela->close();
        return true;
    }
    if (e->key() != Qt::Key_K || !(e->modifiers() & Qt::ControlModifier))
        return false;
    capturaDizendoAFalha(tela);
    return true;
}

bool CapturaNoCtrlK(QWidget *tela, const QKeyEvent *e)
{
    if (e->key() != Qt::Key_K || (e->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return false;
    capturaDizendoAFalha(tela);
    return true;
}

TeclaNaTela teclaNaTela(QWidget *tela, QObject *alvo, QEvent *e)
{
    // This test makes the cast to QKeyEvent below valid; key releases and shortcut overrides give
    // an empty result.
    if (e->type() != QEvent::KeyPress)
        return {};
    auto *w = qobject_cast<QWidget *>(alvo);
    // keys of a dialog over the screen are the dialog's
    if (!w || (w != tela && !tela->isAncestorOf(w)) || w->window() != tela->window())
        return {};
    auto *k = static_cast<QKeyEvent *>(e);
    // The values follow the member order of TeclaNaTela, on which the callers' structured bindings
    // depend.
    return {w, k, k->modifiers() & ~Qt::KeypadModifier};
}

void CapturaTela(QWidget *naoUsado)
{
    // A failed capture throws here, so the success message is not reached.
    const QString caminho = CapturaTelaArquivo(naoUsado);
    const QFileInfo info(caminho);
    cv::ui::showMessage(QStringLiteral("Tela Capturada com Sucesso na pasta ")
                        + QDir::toNativeSeparators(info.absolutePath() + u'/')
                        + QStringLiteral("\rArquivo ") + info.fileName());
}

void AbreAjuda(const QString &ArquivoDeAjuda, const QString &Topico)
{
    const QString arquivo = QCoreApplication::applicationDirPath() + u'/' + ArquivoDeAjuda
                            + QStringLiteral(".chm");
    if (!QFileInfo::exists(arquivo)) {
        cv::ui::showMessage(QStringLiteral("Erro ao abrir Ajuda! \rO arquivo de ajuda ")
                            + QDir::toNativeSeparators(arquivo)
                            + QStringLiteral(" não pode ser encontrado "));
        return;
    }
    // Desktop viewers take the file; the topic cannot travel in its URL.
    Q_UNUSED(Topico);
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo)))
        cv::ui::showMessage(QStringLiteral("Erro ao abrir o arquivo de Ajuda!"));
}

void TeclaDeAjuda(QWidget *tela, std::function<void()> ajuda)
{
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), tela);
    f1->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(f1, &QShortcut::activated, tela, [ajuda = std::move(ajuda)] {
        // Calling an empty std::function would throw. The shortcut exists all the same, so F1 is
        // taken even with no help to run.
        if (ajuda)
            ajuda();
    });
}

void CentralizaForm(QWidget *Form, QWidget *Imagem)
{
    if (!Form)
        return;
    if (Imagem) {
        Form->move((Imagem->width() - Form->width()) / 2, (Imagem->height() - Form->height()) / 2);
        return;
    }
    const QScreen *tela = Form->screen() ? Form->screen() : QGuiApplication::primaryScreen();
    const QSize area = tela ? tela->size() : QSize();
    // The added 65 raises the form about 32 pixels above the true centre: on 1920 x 1080, an 800 x
    // 600 form goes to 560, 207 instead of 560, 240.
    Form->move(area.width() / 2 - Form->width() / 2, (area.height() - (Form->height() + 65)) / 2);
}

QString ImpressoraPadrao()
{
    // The result is not necessarily a printer name: it can be the PDF file, which wins over a
    // printer, or the closing message text. A chosen printer that no longer exists falls back to
    // the system default.
    const print::PrinterChoice escolha = print::printerChoice();
    if (!escolha.pdfFile.isEmpty())
        return escolha.pdfFile;
    if (print::printerExists(escolha.printer) && !escolha.printer.isEmpty())
        return escolha.printer;
    const QString nome = QPrinterInfo::defaultPrinterName();
    return nome.isEmpty() ? QStringLiteral("Nenhuma impressora Padrão foi detectada") : nome;
}

bool ConfiguraImpressora(QWidget *pai, const QString &nome)
{
    QPrinter impressora;
    const print::PrinterChoice atual = print::printerChoice();
    if (!atual.printer.isEmpty())
        impressora.setPrinterName(atual.printer);
    if (!atual.pdfFile.isEmpty()) {
        // Set after the printer name, so PDF output is what stands when both were kept.
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(atual.pdfFile);
    }
    QPrintDialog dialogo(&impressora, pai);
    if (!nome.isEmpty())
        dialogo.setObjectName(nome);
    if (ui::runModal(dialogo) != QDialog::Accepted)
        return false;
    // Reached only on acceptance; a cancelled dialog leaves the earlier choice as it was.
    print::keepPrinterChoice(impressora);
    return true;
}

void ImagemEmCinza(QLabel *Imagem)
{
    if (!Imagem)
        return;
    // In ARGB32 a scan line is an array of QRgb, which the cast below relies on. A label without a
    // picture gives a null image and is left alone.
    QImage img = Imagem->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    if (img.isNull())
        return;
    for (int y = 0; y < img.height(); ++y) {
        auto *linha = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = linha[x];
            // The weights add up to 1002, the divisor, so white stays 255 and no result exceeds
            // it; pure red gives 255 * 299 / 1002, rounded to 76.
            const int g = int(std::lround(qRed(p) * (299.0f / 1002.0f) + qGreen(p) * (589.0f / 1002.0f)
                                          + qBlue(p) * (114.0f / 1002.0f)));
            linha[x] = qRgba(g, g, g, qAlpha(p));
        }
    }
    Imagem->setPixmap(QPixmap::fromImage(img));
}

QString ListaSqlDosMarcados(const QListWidget *lista)
{
    QStringList marcados;
    // A null list gives the same text as one with nothing checked.
    if (lista)
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->checkState() == Qt::Checked)
                marcados << lista->item(i)->text();
    return ListaSqlDosMarcados(marcados);
}

}  // namespace cv::shell
