#pragma once
// The address labels of a marketing campaign's participants on the dot-matrix printer: one job
// per label, six lines of fifty columns at six lines per inch, 20 characters per inch (17 for
// the test label), raw to the printer configured for "LPT1".

#include "platform/print/TextJob.h"

#include <QString>

namespace cv::sales::marketing {

struct ParticipanteDaEtiqueta {
    QString codigoDaCampanha, codigoDoCliente, razaoSocial, tipoDeEndereco, endereco, numero, bairro, cidade, uf, cep, pessoalEmail;
};

print::TextSettings ajustesDaEtiqueta(bool teste);
// Lines 1 to 5 of 48 asterisks from column 2, for aligning the label stock.
void imprimeEtiquetaDeTeste(print::TextJob &job);
void imprimeEtiqueta(print::TextJob &job, const ParticipanteDaEtiqueta &p);

} // namespace cv::sales::marketing
