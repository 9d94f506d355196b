#pragma once
// TForm_LogoDeCliente: the pictures print layouts take by installation name. They are
// artwork of each installation, kept as files in the installation folder's "img"
// ("QRImage_<name>.png", ".jpg" or ".bmp"); a missing one is an empty picture.

#include <QPixmap>
#include <QWidget>

namespace cv::shell {

// A picture of the installation's "img" folder by name (without extension); empty when absent.
QPixmap ImagemDaInstalacao(const QString &nome);

class TForm_LogoDeCliente : public QWidget {
    Q_OBJECT
public:
    explicit TForm_LogoDeCliente(QWidget *parent = nullptr);
    // "QRImage_" + the short installation name; empty when the file is absent.
    QPixmap imagem(const QString &nomeCurto) const;
    QPixmap imagemEmBranco() const { return {}; }
};

} // namespace cv::shell
