#pragma once
// The amount edit of the receipt and interest screens: two decimals, Brazilian separators, no
// spin buttons.

#include <QDoubleSpinBox>
#include <QLocale>

namespace cv::billing {

inline QDoubleSpinBox *campoDeValor(const char *nome, QWidget *pai, double minimo = 0)
{
    auto *e = new QDoubleSpinBox(pai);
    e->setObjectName(QLatin1String(nome));
    e->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    e->setDecimals(2);
    e->setRange(minimo, 999999999.99);
    e->setGroupSeparatorShown(false);
    e->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return e;
}

} // namespace cv::billing
