#include "collection/PastaDoBanco.h"

#include "platform/os/InstallFolder.h"

#include <QDir>

namespace cv::collection {

QString nomeDaPastaDoBanco(const QString &banco)
{
    static const char *const pastas[][2] = {{"001", "BB"},       {"008", "Santander"}, {"041", "Banrisul"}, {"104", "CEF"},
                                            {"237", "Bradesco"}, {"275", "Real"},      {"341", "Itau"},     {"356", "ABN_AMRO"},
                                            {"399", "HSBC"},     {"422", "Safra"},     {"748", "Sicredi"}};
    const QString b = banco.trimmed();
    for (const auto &p : pastas)
        if (b == QLatin1String(p[0]))
            return QLatin1String(p[1]);
    return {};
}

QString pastaDoBanco(const QString &banco)
{
    const QString nome = nomeDaPastaDoBanco(banco);
    return nome.isEmpty() ? QString() : QDir(os::installFolder()).filePath(nome);
}

} // namespace cv::collection
