#pragma once
// Rewrites a line of a shipper's older invoice file (version 1.0, records 000 and 010-017)
// as the matching 240-character record of version 3.1, so one reader serves both.
#include <QDate>
#include <QString>
#include <stdexcept>

namespace cv::shell {

// A date of the line that is not a date ("DDMMYY").
struct ErroDeData : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Versao "NOTFIS 1.0": the line converted ("" for an identifier outside the layout);
// "NOTFIS 3.1": the line right-filled with blanks to 240 when it is a 3.1 record, else "".
// `hoje` stands for the "000000" date of record 011 and anchors the two-digit years.
// Throws ErroDeData for a date that does not exist.
QString ConverteNotfis(const QString &Versao, const QString &Linha, QDate hoje);

}  // namespace cv::shell
