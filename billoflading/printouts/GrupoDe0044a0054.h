#pragma once
// What the customer forms 0044 to 0054 share: the ICMS rule, the payer test on trimmed
// CNPJs, and money by mask at the reprint's percentage.
#include "billoflading/printouts/MolduraDoConhecimento.h"

namespace cv::billoflading::printouts::grupo0044 {

// The sum of the fields by mask, times the percentage over 100 (used as given).
lay::Text valorComPercentual(const QString &mascara, std::initializer_list<const char *> campos);
// The sum of the fields by mask, as stored.
lay::Text valor(const QString &mascara, std::initializer_list<const char *> campos);
// FreteBaseDeCalculo by mask when FreteIcms is not zero, else 0 by the mask; `comPercentual`
// scales the base by the reprint's percentage.
lay::Text baseDoIcms(const QString &mascara, bool percentual = false);
// FreteAliquotaIcms by "##" when FreteIcms is not zero, else "00"; never scaled.
lay::Text aliquotaDoIcms();
// The payer is a third party, the three CNPJs compared trimmed.
lay::Cond pagadorSeparadoAparado();
// Trimmed first 20 of CidadeLocalEntrega, "-" and UfLocalEntrega.
lay::Text cidadeDoLocalDeEntrega();

} // namespace cv::billoflading::printouts::grupo0044
