#pragma once
// When CV_CNAB_OUT names a folder, every bank file a test writes or reads is copied there as
// "<bank>-<layout>-<remessa|retorno>-<n>.txt" ("237-400-remessa-1.txt"), n the first free
// number, so that an outside CNAB reader can check the files the tests made.
#include <QDir>
#include <QFile>
#include <QString>

namespace cv::collection::teste {

inline void copiaParaConferencia(const QString &arquivo, const QString &banco, int layout, const char *direcao)
{
    const QString pasta = qEnvironmentVariable("CV_CNAB_OUT");
    if (pasta.isEmpty())
        return;
    QDir().mkpath(pasta);
    const QString prefixo = QStringLiteral("%1-%2-%3-").arg(banco).arg(layout).arg(QLatin1String(direcao));
    // Tests run side by side: a number another process took makes the copy fail, so the next
    // number is tried rather than the copy lost.
    for (int n = 1; n < 100000; ++n) {
        const QString destino = QDir(pasta).filePath(prefixo + QString::number(n) + ".txt");
        if (!QFile::exists(destino) && QFile::copy(arquivo, destino))
            return;
    }
}

}  // namespace cv::collection::teste
