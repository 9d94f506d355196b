#pragma once
// The dot-matrix bloqueto one installation prints on its own form from the bloqueto screen
// (32 lines of 120 columns, 12 characters and 8 lines per inch), read with BloquetoDoCliente of
// collection/Consultas.h. It records nothing: no nosso número, no print status.
#include "platform/print/TextLayout.h"

namespace cv::data { class ClientDataSet; }

namespace cv::collection::screens {

const print::layout::TextLayout &BloquetoDoCliente();

// Prints the layout on `registro` (a row of BloquetoDoCliente); true when the page went out.
bool imprimeBloquetoDoCliente(data::ClientDataSet *registro);

} // namespace cv::collection::screens
