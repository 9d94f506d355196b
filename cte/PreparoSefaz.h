#pragma once
// The CT-e component made ready for SEFAZ requests on the voiding, cancellation and correction
// letter screens: the branch's settings, then the layout version. Each screen passes its own
// differences. The DACTE's templates and logo are not set here: they belong to the DACTE set-up.

#include "cte/LoteRegras.h"

namespace cv::fiscal { class TfdCTe; class TfdCTeDataSet; enum class TVersaoManualCTe; }

namespace cv::cte {

struct DiferencasDoPreparo {
    // the voiding turns schema validation off; the cancellation leaves it as placed
    bool desligaValidacao = true;
    // "vm104" and "vm200" set vm200 (voiding) or vm104 (cancellation, where "vm200" then sets
    // vm200 with its folders)
    bool vm104ComoVm200 = true;
};

void preparaComponenteParaSefaz(fiscal::TfdCTe &cte, fiscal::TfdCTeDataSet &dataSet, const DadosDoComponente &dados,
                                const DiferencasDoPreparo &diferencas);

} // namespace cv::cte
