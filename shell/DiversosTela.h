#pragma once
// Shared routines bound to windows: screen capture, help, centring, printer, grey picture.
#include <QString>
#include <QtCore/qnamespace.h>

#include <functional>

class QWidget;
class QLabel;
class QListWidget;

class QEvent;
class QKeyEvent;
class QObject;

namespace cv::shell {

// Saves the active window as "IMG<ddmmyyyy><hhnnss>.jpeg" in the installation's "img"
// folder and tells the user where; the file's path, or throws std::runtime_error when the
// picture cannot be written.
void CapturaTela(QWidget *naoUsado = nullptr);
QString CapturaTelaArquivo(QWidget *naoUsado = nullptr);   // the same without the message
// The keys every work screen shares: Escape closes `tela`, Ctrl+K captures it (a failure is
// shown). True when the key was one of them.
bool TeclaComumDaTela(QWidget *tela, const QKeyEvent *e);
// Ctrl+K with no other modifier (the keypad's aside) captures `tela`, a failure shown; true when
// the key was it.
bool CapturaNoCtrlK(QWidget *tela, const QKeyEvent *e);
// For a screen's key filter: the key pressed in `tela` or one of its own widgets, not in a
// dialog over it; `tecla` null for any other event or widget. A filter takes it apart:
//     const auto [w, k, mods] = shell::teclaNaTela(this, alvo, e);
struct TeclaNaTela {
    QWidget *widget = nullptr;
    QKeyEvent *tecla = nullptr;
    Qt::KeyboardModifiers modificadores;   // without the keypad's
};
TeclaNaTela teclaNaTela(QWidget *tela, QObject *alvo, QEvent *e);
// Opens <program folder>/<ArquivoDeAjuda>.chm in the desktop's viewer.
void AbreAjuda(const QString &ArquivoDeAjuda, const QString &Topico);
void CentralizaForm(QWidget *Form, QWidget *Imagem = nullptr);
// F1 is the screen's own help key: it runs `ajuda` (nothing when empty) and stops there, so the
// main window's F1 (the remote assistance) is not reached from inside the screen.
void TeclaDeAjuda(QWidget *tela, std::function<void()> ajuda = {});
// The printer the print set-up chose for this run, else the system's default.
QString ImpressoraPadrao();
// The print set-up dialog (named `nome` for tests); what it accepts, a printer or
// "Imprimir para arquivo (PDF)", is what the prints of this run use.
bool ConfiguraImpressora(QWidget *pai, const QString &nome = QString());
void ImagemEmCinza(QLabel *Imagem);
// The check-list box form: its checked items.
QString ListaSqlDosMarcados(const QListWidget *lista);

}  // namespace cv::shell
