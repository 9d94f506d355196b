#pragma once
// A printed PDF as outside tools read it back: the text of a page as pdftotext lays it out,
// and the bar codes zbarimg finds on the pages pdftoppm renders.

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace cv::test {

// What the program wrote to its standard output; empty when it could not run.
inline QString saidaDoPrograma(const QString &programa, const QStringList &argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Page `pagina` alone (from 1), or every page when 0.
inline QString textoDaPaginaDoPdf(const QString &pdf, int pagina)
{
    QStringList args{QStringLiteral("-layout")};
    if (pagina > 0)
        args << QStringLiteral("-f") << QString::number(pagina) << QStringLiteral("-l") << QString::number(pagina);
    return saidaDoPrograma(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-"));
}

// Every code on the pages rendered at `dpi` into `pasta`, page by page, as zbarimg names them
// ("CODE-128:<data>").
inline QStringList codigosLidosNoPdf(const QString &pdf, const QString &pasta, int dpi)
{
    QDir().mkpath(pasta);
    saidaDoPrograma(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), pdf, pasta + QStringLiteral("/pg")});
    QStringList codigos;
    for (const QString &png : QDir(pasta).entryList({QStringLiteral("pg*.png")}, QDir::Files, QDir::Name))
        for (const QString &linha :
             saidaDoPrograma(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QDir(pasta).filePath(png)}).split(QLatin1Char('\n')))
            if (linha.contains(QLatin1Char(':')))
                codigos << linha;
    return codigos;
}

} // namespace cv::test
