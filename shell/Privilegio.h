#pragma once
// The privileged user of the management screens: the built-in administrators, or exactly level
// "3". The screens and the server ask the same question, so a branch a screen would not offer is
// not served either. (`veTodasAsFiliais` grants "3" and above, for the screens that use it.)

#include <QString>

namespace cv::shell {

inline bool usuarioPrivilegiado(const QString &login, const QString &nivel)
{
    const QString l = login.trimmed();
    return l == QLatin1String("MASTER") || l == QLatin1String("ADMINISTRADOR") || nivel.trimmed() == QLatin1String("3");
}

} // namespace cv::shell
