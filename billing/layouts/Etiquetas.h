#pragma once
// The address labels of form "0001": one job per label, 6 lines by 50 columns at 17 cpi, texts
// as stored. The invoice label reads the client's billing address (RazaoSocial and the Cob
// columns), the company label a branch of the company (RazaoSocial and the address columns).

#include "platform/print/TextLayout.h"

namespace cv::billing {

const print::layout::TextLayout &EtiquetaDeFatura();
const print::layout::TextLayout &EtiquetaDaEmpresa();

} // namespace cv::billing
