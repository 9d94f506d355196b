#pragma once
// Check digits of the banks' "nosso número" and related codes. Numbers are texts of decimal
// digits read by position; a missing position or a non-digit throws ErroDeConversao.
#include <QString>

namespace cv::shell {

QString DigitoModulo10(const QString &Numero);        // weights 2, 1 from the right
QString DigitoModulo10De20(const QString &Numero);    // 20 positions, weights 1, 2 from the left
// Cycling weights 2..PesoMaximo from the right. A remainder of 1 bumps the last digit of
// Numero (9 becomes 0) in place and computes again without RestoDireto.
QString DigitoModulo11(QString &Numero, int PesoMaximo, bool RestoDireto);
QString DigitoModulo11De14(const QString &Numero);
QString DigitoModulo11De8(const QString &Numero);
QString DigitoNossoNumeroP(const QString &Numero);    // a digit or "P"
QString DigitoDuploNossoNumero(const QString &Numero);

}  // namespace cv::shell
