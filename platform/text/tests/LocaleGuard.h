#pragma once
// Puts the process in a locale whose separators are the opposite of Brazil's, so a test
// proves the formatter never looks at the workstation's settings.
#include "tests/support/PrintQString.h"

#include <QLocale>
#include <QString>
#include <clocale>
#include <ostream>


namespace cv::text::test {
struct ForeignLocale {
    ForeignLocale()
    {
        std::setlocale(LC_ALL, "en_US.UTF-8");
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    ~ForeignLocale()
    {
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(QLocale::c());
    }
};
}
