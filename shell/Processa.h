#pragma once
// The wait window shown while a dataset opens or long work runs. MostraProcessa shows it
// (and paints it at once, before the caller blocks on the server); FechaProcessa removes it.
// A MostraProcessa while one is shown reuses that window with the new text and bar, so a
// window is never left behind by unpaired calls.

#include <QWidget>

class QLabel;
class QFrame;
class QProgressBar;

namespace cv::shell {

class TForm_Processa : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Processa(QWidget *parent = nullptr);

    QFrame *Panel_Processo;
    QLabel *Label1;
    QLabel *Label_Mensagem;
    QProgressBar *ProgressBar_Processo;

    // Long loops: one step of the bar, painted now.
    void stepIt();
    void setPosition(int position);
    void setMaximum(int maximum);
    void repaintNow();

protected:
    void closeEvent(QCloseEvent *event) override;
};

// The window shown now, or nullptr.
TForm_Processa *Form_Processa();

void MostraProcessa(const QString &Mensagem, int Maximo = 0);
void FechaProcessa();

// The wait window for a scope: closed also when the work throws.
struct ProcessaNoEscopo {
    explicit ProcessaNoEscopo(const QString &mensagem) { MostraProcessa(mensagem); }
    ~ProcessaNoEscopo() { FechaProcessa(); }
    ProcessaNoEscopo(const ProcessaNoEscopo &) = delete;
    ProcessaNoEscopo &operator=(const ProcessaNoEscopo &) = delete;
};

} // namespace cv::shell
