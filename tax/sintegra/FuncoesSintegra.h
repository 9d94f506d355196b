#pragma once
// The state tax file's small routines: fixed-width fills, the codes its enumerations take in
// the file, the tables it accepts (states, CFOP, CST, series, postal code ranges), the number
// reader of tax-situation codes, and its own state-registration check. The registration check
// is the file's table of masks, which differs on purpose from the system's other two checks
// (shell/Validacao.h): each answers for its own use.
#include "tax/sintegra/TiposSintegra.h"

#include <QString>

namespace cv::tax::sintegra {

QString PreencheADireita(const QString &Texto, QChar Caractere, int Tamanho);
QString PreencheAEsquerda(const QString &Texto, QChar Caractere, int Tamanho);

QString CodigoNatureza(TCodIdentificaOper v);
QString CodigoFinalidade(TCodFinalidade v);
QString CodigoModeloECF(TModDocumento v);
QString CodigoEmitente(TTipoEmitente v);
QString CodigoSituacao(TSitNotaFiscal v);
QString CodigoModalidadeFrete(TModalidadeFrete v);
QString CodigoTipoPosse(TTipoPosse v);

bool EstadoValido(const QString &UF);
bool CEPValido(const QString &CEP, const QString &UF);
bool InscEstadualValida(const QString &InscEstadual, const QString &UF);
// Digits and minus signs behind a "0", the last `Decimais` of them after the decimal point.
// Raises shell::ErroDeConversao for a text that is then no number ("1-2").
double TextoParaValor(const QString &Texto, int Decimais);
bool SerieValida(const QString &Serie);
bool CFOPValido(const QString &CFOP);
bool CSTValido(const QString &CST);

// The tables, for the tests that count them.
int quantidadeDeCfops();
int quantidadeDeCsts();

}  // namespace cv::tax::sintegra
