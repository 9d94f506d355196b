#pragma once
// The attachments of a message the loopback mail server took: each file name and its decoded
// content, in order, for the tests that read back what was sent.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace cv::net::test {

inline QList<QPair<QString, QByteArray>> anexosDaMensagem(const QByteArray &mime)
{
    QList<QPair<QString, QByteArray>> out;
    const QList<QByteArray> partes = mime.split('\n');
    for (int i = 0; i < partes.size(); ++i) {
        const QByteArray l = partes[i].trimmed();
        const int at = l.indexOf("filename=\"");
        if (at < 0)
            continue;
        const QString nome = QString::fromUtf8(l.mid(at + 10).chopped(1));
        int j = i + 1;
        while (j < partes.size() && !partes[j].trimmed().isEmpty())
            ++j;
        QByteArray b64;
        for (++j; j < partes.size() && !partes[j].trimmed().isEmpty() && !partes[j].startsWith("--"); ++j)
            b64 += partes[j].trimmed();
        out.append({nome, QByteArray::fromBase64(b64)});
    }
    return out;
}

} // namespace cv::net::test
