/*
 * Compares two texts without regard to case or trailing spaces, so a blank-padded "SIM  " equals
 * "sim"; leading spaces still count.
 */
#include "freight/TabelaDeFrete.h"

namespace cv::freight {

namespace {
QStringView semBrancosADireita(const QString &s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == u' ')
        --n;
    return QStringView(s).left(n);
}
} // namespace

bool mesmoTexto(const QString &a, const QString &b)
{
    return semBrancosADireita(a).compare(semBrancosADireita(b), Qt::CaseInsensitive) == 0;
}

} // namespace cv::freight
