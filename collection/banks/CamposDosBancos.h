#pragma once
// What the bank files build their rules from: the fields of the title in the banks' widths,
// the check-digit recipes and the rules that several banks share.
#include "collection/banks/RegrasDosBancos.h"
#include "collection/engine/Rotinas.h"
#include "collection/engine/Titulo.h"

#include <QDate>

namespace cv::collection::bancos {

using T = const TbolTitulo &;
using Textos = std::function<void(T, QString &, QString &, QString &)>;

// X (n): the last n characters, zeros in front; a non-digit raises CampoInvalido naming the
// property. z is the same without the check (printed texts); esq is X (n, left).
QString num(const char *propriedade, const QString &valor, int n);
QString z(const QString &valor, int n);
QString esq(const QString &valor, int n);

QString nn(T t, int n);
QString ag(T t, int n);
QString dag(T t, int n);
QString conta(T t, int n);
QString dconta(T t, int n);
QString ced(T t, int n);
QString cart(T t, int n);
QString cedEDigito(T t, int n);   // CodigoCedente followed by its digit

// As stored, for the printed texts.
const QString &pAg(T t);
const QString &pDag(T t);
const QString &pConta(T t);
const QString &pDconta(T t);
const QString &pCed(T t);
const QString &pDced(T t);

QString mod11b9(const QString &x);
QDate dia(Data d);
QString ano2(Data d);

// Check digits of the nosso número: dvN is Mod11 base 9 of NossoNumero (N); the others are
// named by the bank that defines them.
QString dv7(T t);
QString dv8(T t);
QString dv10(T t);
QString dv11(T t);
QString dv14(T t);
QString dv001(T t);
QString dv021(T t);
QString dv041(T t);
QString dv151(T t);
QString dv237(T t);
QString dv244(T t);
QString dv275(T t);
QString dv341(T t);
QString dv347(T t);
QString dv389(T t);
QString dv399(T t);
QString dv748(T t);
// The double check digit of banks 021 and 041 (their bar codes' last two positions, and 041's
// nosso número on the bloqueto screen): mod 10, then mod 11 with weights to 7, raising the
// first digit on remainder 1.
QString digitoDuplo(const QString &x);

QString campoLivre008(T t);
void textos008(T t, QString &a, QString &n, QString &c);
QString campoLivre033(T t);
QString campoLivre320(T t);
void textos320(T t, QString &a, QString &n, QString &c);
// Banks 104, 151, 244 and 347 print alike; only their digits and kind tables differ.
Textos textosCaixa(QString (*dv)(T));

// Registers "TbolBanco" + the rule's code (again: replaces it).
void registraRegra(RegraDeBanco regra);

}  // namespace cv::collection::bancos
