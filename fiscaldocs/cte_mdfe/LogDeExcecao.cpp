/*
 * Formats one exception log line and appends it to a file, handing a file failure back as text so
 * the caller decides what to throw.
 */
#include "fiscaldocs/cte_mdfe/LogDeExcecao.h"

#include <QDateTime>
#include <QFile>
#include <QThread>

#include <mutex>

namespace cv::fiscal {

QString linhaDoLogDeExcecao(const char *classe, const QString &mensagem, bool doisBrancos)
{
    const QString forma = doisBrancos ? QStringLiteral("[%1] %2 -  %3 : %4") : QStringLiteral("[%1] %2 - %3 : %4");
    // Class and message enter together in the last arg() call, so a "%1" inside the message stays
    // as written.
    return forma.arg(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss:zzz")))
        .arg(reinterpret_cast<quintptr>(QThread::currentThreadId()))
        .arg(QLatin1String(classe), mensagem);
}

QString gravaNoLogDeExcecao(const QString &linha, const QString &arquivo, const QString &caminho)
{
    static std::mutex trava;
    const QByteArray bytes = (linha + QStringLiteral("\r\n")).toUtf8();
    QFile out(caminho);
    const std::lock_guard<std::mutex> guarda(trava);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Append) || out.write(bytes) != bytes.size() || !out.flush())
        return QStringLiteral("Não foi possível gravar o log no arquivo %1.").arg(arquivo);
    out.close();
    // close() returns nothing, so a failure while closing shows only in error().
    if (out.error() != QFileDevice::NoError)
        return QStringLiteral("Não foi possível fechar o arquivo %1.").arg(arquivo);
    return {};
}

}  // namespace cv::fiscal
