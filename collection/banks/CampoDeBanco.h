#pragma once
// A property that a bank's rule reads as digits and that holds something else; the driver
// raises it again naming its bank.
#include <QString>

namespace cv::collection {

struct CampoInvalido {
    QString propriedade;
    QString valor;
};

}  // namespace cv::collection
