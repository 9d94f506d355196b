#pragma once
// CNPJ, CPF, UF and state-registration checks of the shared routines. Masked documents are
// "99.999.999/9999-99" (CNPJ, "/" at position 11) and "999.999.999-99" (CPF, "-" at 12).
#include <QString>

namespace cv::shell {

bool ValidaCnpjCpf(const QString &Documento);                  // masked; false when unmasked
bool ValidaDocumento(const QString &Documento);                 // any form, by digit count
bool ValidaCnpj(const QString &Digitos, bool Avisar);           // "Número de CNPJ inválido!"
bool ValidaCpf(const QString &Digitos, bool Avisar);            // "Número de CPF inválido!"
bool UfValida(const QString &Uf);                               // empty is valid
// The system's own rule table per state (two-letter Uf in upper case).
bool ValidaInscricaoEstadual(const QString &Uf, const QString &Inscricao);
bool ValidaInscricaoEstadualComAviso(const QString &Uf, const QString &Inscricao, bool Avisar);
QString DesformataDocumento(const QString &Documento);          // 14 or 11 digits, or ""
QString TiraMascaraDocumento(const QString &Documento);
QString DesformataCnpjCpf(const QString &Documento);            // always 14 digits
QString TipoDePessoa(const QString &Documento);                 // "J", "F" or "O"
bool EhCnpj(const QString &Documento);
QString FormataDocumento(const QString &Digitos);

// Check digits of the federal revenue's rule over the base digits (12 for a CNPJ, 9 for a
// CPF); a non-digit counts as 0. Two characters.
QString DigitosCnpj(const QString &base12);
QString DigitosCpf(const QString &base9);

// The state-registration check that stood in an outside library: 1 when the registration
// is wrong for the state, 0 when right. Takes the registration as typed or as digits
// ("ISENTO" is accepted as exempt) and the two-letter state; an unknown state is wrong.
// Rules are the published check-digit rules of each of the 27 states.
int ConsisteInscricaoEstadual(const QString &Inscricao, const QString &Uf);

}  // namespace cv::shell
