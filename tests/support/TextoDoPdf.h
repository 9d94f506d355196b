#pragma once
// The text of a printed PDF as pdftotext lays it out, for the print tests to read back.

#include <QProcess>
#include <QString>

namespace cv::test {

inline QString textoDoPdf(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace cv::test
