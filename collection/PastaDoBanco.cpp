/*
 * Maps a bank code to its folder name under the installation folder, and picks a file name not yet
 * taken. Nothing is created or reserved, so the name is free only at the moment of the check and
 * the file should be written right after.
 */
#include "collection/PastaDoBanco.h"

#include "platform/os/InstallFolder.h"

#include <QDir>
#include <QFileInfo>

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

QString nomeLivreDaRemessa(const QString &caminho, const QString &marca)
{
    // A folder in the file's place is no remittance to keep: the write fails and says so.
    const QFileInfo arquivo(caminho);
    if (!arquivo.isFile())
        return caminho;
    // Dropping separators and dots here is what keeps the mark from naming another folder or
    // extension.
    QString limpa;
    for (QChar c : marca)
        if (c.isLetterOrNumber() && c.unicode() < 128)
            limpa += c;
    const QString extensao = arquivo.suffix().isEmpty() ? QString() : u'.' + arquivo.suffix();
    // "CB01.REM" with mark "12" gives "CB01_12.REM", then "CB01_12_2.REM"; with an empty mark it
    // goes straight to "CB01_2.REM". completeBaseName cuts only at the last dot, so earlier dots
    // stay in the name.
    const auto com = [&](const QString &meio) {
        return arquivo.dir().filePath(arquivo.completeBaseName() + u'_' + meio + extensao);
    };
    if (!limpa.isEmpty() && !QFileInfo::exists(com(limpa)))
        return com(limpa);
    for (int n = 2;; ++n) {
        const QString outro = com(limpa.isEmpty() ? QString::number(n) : limpa + u'_' + QString::number(n));
        if (!QFileInfo::exists(outro))
            return outro;
    }
}

} // namespace cv::collection
