/*
 * Supplies the building blocks of the bank rules: readers that cut a title's fields to fixed
 * widths, check-digit rules, and the free-field and printed-text layouts that several banks share.
 * Calculations take the checked readers, which throw CampoInvalido on a non-digit, and join the
 * pieces in a Digitos buffer before a modulus runs over the result. Printed texts take the
 * unchecked forms, but the check digit beside them still goes through the checked ones. The order
 * and width of the pieces belong to each rule, since a modulus weighs digits by position.
 */
#include "collection/banks/CamposDosBancos.h"

#include "collection/banks/CampoDeBanco.h"

namespace cv::collection::bancos {


// Fields of the rules. Numeric readers (X (n)) refuse a non-digit with the property's name;
// the printed texts use the unchecked forms, as a stored letter prints as it is.
QString num(const char *propriedade, const QString &valor, int n)
{
    // The check runs on the formatted text, so a character matters only if it reaches the result;
    // the exception carries the value as stored. The explicit range also refuses non-ASCII digits,
    // which QChar::isDigit would accept.
    const QString r = Formatar(valor, n, false, u'0');
    for (QChar c : r)
        if (c < u'0' || c > u'9')
            throw CampoInvalido{QString::fromLatin1(propriedade), valor};
    return r;
}
// Appends n characters to the buffer and returns where they start; n of zero or less adds none.
// data() is read after the resize, which may move the buffer.
qsizetype Digitos::formatar(const QString &valor, int n, bool esquerda, QChar preenchimento)
{
    const qsizetype inicio = m_d.size();
    m_d.resize(inicio + (n > 0 ? n : 0));
    FormatarEm(m_d.data() + inicio, valor, n, esquerda, preenchimento);
    return inicio;
}

// Checks just the piece it added, from inicio on, since earlier pieces had their own rules. On a
// throw the bad piece stays in the buffer, so the object should be dropped, as the temporaries
// used below are.
Digitos &Digitos::num(const char *propriedade, const QString &valor, int n)
{
    const qsizetype inicio = formatar(valor, n, false, u'0');
    for (qsizetype i = inicio; i < m_d.size(); ++i)
        if (m_d[i] < u'0' || m_d[i] > u'9')
            throw CampoInvalido{QString::fromLatin1(propriedade), valor};
    return *this;
}

QString z(const QString &valor, int n) { return Formatar(valor, n, false, u'0'); }
QString esq(const QString &valor, int n) { return Formatar(valor, n, true, u' '); }

// The property name given here is what the user reads in the driver's error message.
QString nn(T t, int n) { return num("NossoNumero", t.NossoNumero, n); }
QString ag(T t, int n) { return num("CodigoAgencia", t.Cedente.ContaBancaria.CodigoAgencia, n); }
QString dag(T t, int n) { return num("DigitoAgencia", t.Cedente.ContaBancaria.DigitoAgencia, n); }
QString conta(T t, int n) { return num("NumeroConta", t.Cedente.ContaBancaria.NumeroConta, n); }
QString dconta(T t, int n) { return num("DigitoConta", t.Cedente.ContaBancaria.DigitoConta, n); }
QString ced(T t, int n) { return num("CodigoCedente", t.Cedente.CodigoCedente, n); }
QString cart(T t, int n) { return num("Carteira", t.Carteira, n); }
QString cedEDigito(T t, int n)
{
    // Number and digit are joined before padding: "1234" and "5" at width 7 give "0012345". A bad
    // character in either is reported as CodigoCedente.
    return num("CodigoCedente", t.Cedente.CodigoCedente + t.Cedente.DigitoCodigoCedente, n);
}

// Printed (unchecked) forms.
const QString &pAg(T t) { return t.Cedente.ContaBancaria.CodigoAgencia; }
// These return references into the title, so a result must not outlive it.
const QString &pDag(T t) { return t.Cedente.ContaBancaria.DigitoAgencia; }
const QString &pConta(T t) { return t.Cedente.ContaBancaria.NumeroConta; }
const QString &pDconta(T t) { return t.Cedente.ContaBancaria.DigitoConta; }
const QString &pCed(T t) { return t.Cedente.CodigoCedente; }
const QString &pDced(T t) { return t.Cedente.DigitoCodigoCedente; }

QString mod11b9(const QString &x) { return Mod11(x, 9, false); }

// The day of an empty date is the platform's day zero, 30 December 1899.
QDate dia(Data d) { return d.vazia() ? QDate(1899, 12, 30) : d.paraQDate(); }
// An empty date gives "99", from 1899.
QString ano2(Data d) { return dia(d).toString(QStringLiteral("yy")); }

static QString pesos31973(const QString &x)
{
    // One weight per digit, 23 in all, matching the 4 + 9 + 1 + 9 digits dv151 joins; a longer x
    // would read past the end. The pattern starts again at 3 on the fifteenth digit, where
    // NossoNumero begins. A sum of 47 gives digit 3, and a multiple of 10 gives 0.
    static const QString pesos = QStringLiteral("31973197319731319731973");
    int s = 0;
    for (qsizetype i = 0; i < x.size(); ++i)
        s += (x[i].unicode() - u'0') * (pesos[i].unicode() - u'0');
    return QString::number(s % 10 == 0 ? 0 : 10 - s % 10);
}

// Digit rules.
QString dv7(T t) { return mod11b9(nn(t, 7)); }
QString dv8(T t) { return mod11b9(nn(t, 8)); }
QString dv10(T t) { return mod11b9(nn(t, 10)); }
QString dv11(T t) { return mod11b9(nn(t, 11)); }
QString dv14(T t) { return mod11b9(nn(t, 14)); }
QString dv001(T t)
{
    // With true, Mod11's result still needs converting by the caller; here "10" becomes X to stay
    // one character.
    const QString r = Mod11(nn(t, 11), 9, true);
    return r == QLatin1String("10") ? QStringLiteral("X") : r;
}
QString dv021(T t)
{
    // Two passes: the first digit is appended to the eight, and the second, over all of them with
    // limit 10, is what is returned.
    const QString x = nn(t, 8);
    return Mod11(x + mod11b9(x), 10, false);
}
QString dv041(T t) { return Mod10(nn(t, 10)); }
QString dv237(T t)
{
    // The digit is 11 minus the remainder: 4 gives 7. Remainder 1 would give 10, printed as P, and
    // 0 would give 11, printed as 0.
    const int r = Mod11(Digitos().cart(t, 2).nn(t, 11).texto(), 7, true).toInt();
    return r == 1 ? QStringLiteral("P") : QString::number(r == 0 ? 0 : 11 - r);
}
QString dv244(T t) { return Mod11(nn(t, 6), 7, false); }
QString dv275(T t) { return Mod10(Digitos().nn(t, 15).ag(t, 4).conta(t, 7).texto()); }
QString dv341(T t) { return Mod10(Digitos().ag(t, 4).conta(t, 5).cart(t, 3).nn(t, 8).texto()); }
QString dv347(T t) { return mod11b9(Digitos().cart(t, 2).nn(t, 6).texto()); }
QString dv389(T t) { return mod11b9(Digitos().ag(t, 4).nn(t, 10).texto()); }
QString dv151(T t) { return pesos31973(Digitos().ag(t, 4).conta(t, 9).dconta(t, 1).nn(t, 9).texto()); }
QString dv399(T t)
{
    // Returns three parts: the digit of the number, the type, and a digit over a sum. The type is
    // 4 when the due date enters the sum and 5 when there is none.
    const QString n = nn(t, 13);
    const QString d1 = mod11b9(n);
    const bool comVencimento = !t.DataVencimento.vazia();
    const QString tipo = comVencimento ? QStringLiteral("4") : QStringLiteral("5");
    // 64-bit: the fifteen digits of the first number pass 2,147,483,647.
    qint64 soma = (n + d1 + tipo).toLongLong() + ced(t, 7).toLongLong();
    // The date is added as a plain number. With NossoNumero 1, a first digit of 7, type 4 and
    // cedente 1234, the sum is 174 + 1234 = 1408; a due date of 5 March 2024 adds 50324, giving
    // 51732.
    if (comVencimento)
        soma += dia(t.DataVencimento).toString(QStringLiteral("ddMMyy")).toLongLong();
    return d1 + tipo + mod11b9(QString::number(soma));
}
QString dv748(T t)
{
    bool ok = false;
    // Parsing drops spaces and extra zeros, then the number is padded back to four: " 12" becomes
    // "0012". Empty or non-numeric text is refused here under its own name.
    const int agencia = t.Cedente.ContaBancaria.CodigoAgencia.trimmed().toInt(&ok);
    if (!ok)
        throw CampoInvalido{QStringLiteral("CodigoAgencia"), t.Cedente.ContaBancaria.CodigoAgencia};
    const QString x = QStringLiteral("%1").arg(agencia, 4, 10, QChar(u'0')) + pDag(t).trimmed() +
                      pConta(t).trimmed() + ano2(t.DataDocumento) + u'2' + t.NossoNumero;
    // Checked after joining, when the faulty piece can no longer be told apart, so the error names
    // and shows all three candidates.
    const QString entrada = z(x, 19);
    for (QChar c : entrada)
        if (c < u'0' || c > u'9')
            throw CampoInvalido{QStringLiteral("DigitoAgencia, NumeroConta ou NossoNumero"),
                                pDag(t) + u' ' + pConta(t) + u' ' + t.NossoNumero};
    return mod11b9(entrada);
}

// Finds two digits where the second depends on the first. Remainder 1 would make the second digit
// 10, so the first is raised by one, 9 wrapping to 0, and the second is computed again. A
// remainder of 4 gives second digit 7.
QString digitoDuplo(const QString &x)
{
    int d1 = Mod10(x).toInt();
    for (;;) {
        const int r = Mod11(x + QString::number(d1), 7, true).toInt();
        if (r != 1)
            return QString::number(d1) + QString::number(r == 0 ? 0 : 11 - r);
        d1 = (d1 + 1) % 10;
    }
}

// Rules that more than one bank follows.
QString campoLivre008(T t) { return Digitos().ag(t, 4).conta(t, 8).nn(t, 7).esq(dv7(t), 1).junta("00000").texto(); }
// The padded number prints unchecked, but dv7 reads it checked, so a letter within those seven
// positions still throws.
void textos008(T t, QString &a, QString &n, QString &c)
{
    a = z(pAg(t), 4) + u'/' + z(pConta(t), 8) + u'-' + pDconta(t);
    n = z(t.NossoNumero, 7) + u'-' + dv7(t);
    c = esq(t.Carteira, 3);
}
// Widths add up to 25: 3 + 7 + 13 + 2 here, 1 + 7 + 2 + 15 in campoLivre320. Changing one piece
// means adjusting another.
QString campoLivre033(T t) { return Digitos().ag(t, 3).ced(t, 7).nn(t, 13).junta("17").texto(); }
QString campoLivre320(T t) { return Digitos().junta(u'5').cedEDigito(t, 7).junta("00").nn(t, 15).texto(); }
void textos320(T t, QString &a, QString &n, QString &c)
{
    a = pAg(t) + u'/' + pCed(t);
    n = z(t.NossoNumero, 15) + u'-' + dv14(t);
    c = esq(t.Carteira, 3);
}
// Builds a layout around the digit rule passed in. The function pointer is captured by value, so
// the returned object can outlive this call.
Textos textosCaixa(QString (*dv)(T))
{
    return [dv](T t, QString &a, QString &n, QString &c) {
        a = z(pAg(t), 4) + u'.' + z(pConta(t), 11) + u'.' + pDconta(t);
        n = z(t.NossoNumero, 10) + u'.' + dv(t);
        c = esq(t.Carteira, 2);
    };
}

}  // namespace cv::collection::bancos
