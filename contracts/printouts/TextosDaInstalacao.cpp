/*
 * Builds the reader anew for each text asked for and keeps nothing between calls; a value of
 * blanks alone is trimmed to empty, the same as one not set.
 */
#include "contracts/printouts/TextosDaInstalacao.h"

#include "platform/os/IniFile.h"
#include "platform/os/InstallFolder.h"

#include <QDir>

namespace cv::contracts::printouts {

QString textoDoContratoNaInstalacao(const QString &secao, const QString &chave)
{
    return os::IniFile(QDir(os::installFolder()).filePath(QStringLiteral("ContratoDeFrete.ini"))).readString(secao, chave).trimmed();
}

} // namespace cv::contracts::printouts
