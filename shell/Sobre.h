#pragma once
// TForm_Sobre: the About screen; stays on top, "OK" closes it.

#include <QDialog>

class QLabel;

namespace cv::shell {

class TForm_Sobre : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Sobre(QWidget *parent = nullptr);
    QLabel *Label_Complilacao = nullptr;
    // "Compilação em " + the program file's last change.
    static QString textoDeCompilacao(const QString &programa);

protected:
    void showEvent(QShowEvent *e) override;
};

} // namespace cv::shell
