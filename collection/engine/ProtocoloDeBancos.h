#pragma once
// The engine's calls of the bank drivers, one per call site, each with its two messages: the
// bank has no driver, or its driver lacks the operation ("%s" is the three-digit code). The
// driver object is released on every path. FormatarBoleto alone is silent: without it the
// layouts print their defaults.
#include "collection/engine/LinhasDoRetorno.h"

#include <QString>
#include <QStringList>

namespace cv::collection {

class TbolTitulo;
class TbolCobranca;

// The code every call site uses: the payee bank's Codigo, three digits filled with "0".
QString codigoDoBancoDoTitulo(const TbolTitulo &titulo);

QString chamaGetNomeBanco(const QString &codigo);
QString chamaCalcularDigitoNossoNumero(const TbolTitulo &titulo);
QString chamaGetCampoLivreCodigoBarra(const TbolTitulo &titulo);
// False, with the four texts untouched, when there is no driver or no such operation.
bool chamaFormatarBoleto(const TbolTitulo &titulo, QString &AgenciaCodigoCedente, QString &NossoNumero,
                         QString &Carteira, QString &EspecieDocumento);
// `codigo` as the caller has it: the remittance's payee bank, the return's three characters.
bool chamaGerarRemessa(const QString &codigo, TbolCobranca &cobranca, QStringList &linhas);
bool chamaLerRetorno(const QString &codigo, TbolCobranca &cobranca, const LinhasDoRetorno &linhas);

}  // namespace cv::collection
