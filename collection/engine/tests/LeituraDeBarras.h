#pragma once
// What an independent reader (zbarimg) makes of a bar-code picture, scaled and with a quiet
// zone: "I2/5:" + the digits, or empty.
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace cv::collection::teste {

inline QString lido(const QImage &barras)
{
    const int fator = 3, margem = 40;
    const QImage maior = barras.scaled(barras.width() * fator, barras.height() * fator);
    QImage folha(maior.width() + 2 * margem, maior.height() + 2 * margem, QImage::Format_RGB32);
    folha.fill(Qt::white);
    QPainter(&folha).drawImage(margem, margem, maior);
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("boleto.png");
    folha.save(arquivo);
    QProcess p;
    p.start("zbarimg", {"-q", arquivo});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

}  // namespace cv::collection::teste
