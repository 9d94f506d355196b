#pragma once
// What the bank files build their rules from: the fields of the title in the banks' widths,
// the check-digit recipes and the rules that several banks share.
#include "collection/banks/RegrasDosBancos.h"
#include "collection/engine/Rotinas.h"
#include "collection/engine/Titulo.h"

#include <QDate>
#include <QVarLengthArray>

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

// A free field of the bar code laid field by field into one buffer: each field as num, z and
// esq would give it, in the order written, with no text made for a field; texto() is the one
// text of the whole. Every boleto printed or listed builds one.
class Digitos {
public:
    Digitos &num(const char *propriedade, const QString &valor, int n);
    Digitos &z(const QString &valor, int n) { formatar(valor, n, false, u'0'); return *this; }
    Digitos &esq(const QString &valor, int n) { formatar(valor, n, true, u' '); return *this; }
    Digitos &nn(T t, int n) { return num("NossoNumero", t.NossoNumero, n); }
    Digitos &ag(T t, int n) { return num("CodigoAgencia", t.Cedente.ContaBancaria.CodigoAgencia, n); }
    Digitos &dag(T t, int n) { return num("DigitoAgencia", t.Cedente.ContaBancaria.DigitoAgencia, n); }
    Digitos &conta(T t, int n) { return num("NumeroConta", t.Cedente.ContaBancaria.NumeroConta, n); }
    Digitos &dconta(T t, int n) { return num("DigitoConta", t.Cedente.ContaBancaria.DigitoConta, n); }
    Digitos &ced(T t, int n) { return num("CodigoCedente", t.Cedente.CodigoCedente, n); }
    Digitos &cart(T t, int n) { return num("Carteira", t.Carteira, n); }
    Digitos &cedEDigito(T t, int n)
    {
        return num("CodigoCedente", t.Cedente.CodigoCedente + t.Cedente.DigitoCodigoCedente, n);
    }
    // As it stands.
    Digitos &junta(QStringView texto)
    {
        m_d.append(texto.data(), texto.size());
        return *this;
    }
    Digitos &junta(QLatin1StringView texto)
    {
        for (char c : texto)
            m_d.append(QChar(uchar(c)));
        return *this;
    }
    Digitos &junta(const char *ascii) { return junta(QLatin1StringView(ascii)); }
    Digitos &junta(char16_t c)
    {
        m_d.append(QChar(c));
        return *this;
    }

    QStringView view() const { return QStringView(m_d.constData(), m_d.size()); }
    QString texto() const { return view().toString(); }

private:
    // Formatar's field at the end of the buffer; its first place.
    qsizetype formatar(const QString &valor, int n, bool esquerda, QChar preenchimento);
    QVarLengthArray<QChar, 48> m_d;
};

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
