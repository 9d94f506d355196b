#pragma once
// A boleto's 44-digit bar code and its renderings: the typeable line, the Interleaved 2 of 5
// pattern and a picture of it.
#include <QImage>
#include <QString>

namespace cv::collection {

class TbolCobCodBar {
public:
    QString Codigo;   // the 44 digits

    // "AAABC.CCCCX DDDDD.DDDDDY EEEEE.EEEEEZ K UUUUVVVVVVVVVV": 54 characters, 47 digits.
    QString LinhaDigitavel() const;
    // "0" narrow, "1" wide; start "0000", the digits in pairs (bars, spaces), stop "100".
    // A non-digit gives "Erro". The page model's Code item draws the same sequence.
    QString PadraoBarras() const;
    // 50 pixels high, 1 pixel per narrow and 3 per wide element, bars black. "Erro" is
    // written on the picture of a code that holds a non-digit.
    QImage Imagem() const;
};

}  // namespace cv::collection
