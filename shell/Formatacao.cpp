/*
 * Turns numbers and texts into fixed-width fields and strips unwanted characters from texts.
 * Padding to a width goes through preenche, which lengthens a short text and returns a longer one
 * as it is. Amounts are formatted first, then trimmed, then padded with zeros or blanks. No state
 * is kept between calls. A failed integer conversion leaves as ErroDeConversao, while
 * TiraZerosAEsquerda reports a stray character with a message and still returns what is left.
 */
#include "shell/Formatacao.h"

#include "platform/text/NumberFormat.h"
#include "platform/text/Windows1252.h"
#include "platform/ui/MessageSink.h"

namespace cv::shell {

namespace {

// A text made only of blanks has nothing left after the skip, so it throws like any other
// non-number; IncrementaComZeros handles the empty text before calling.
qint64 paraInteiro64(const QString &texto)
{
    qsizetype i = 0;
    while (i < texto.size() && texto[i] == u' ')
        ++i;
    bool ok = false;
    const qint64 v = QStringView(texto).mid(i).toLongLong(&ok, 10);
    // toLongLong also takes trailing blanks; the original did not.
    if (!ok || texto.endsWith(u' '))
        throw ErroDeConversao(("'" + texto + "' não é um valor inteiro válido").toStdString());
    return v;
}

QString preenche(const QString &texto, int largura, QChar c, bool aEsquerda)
{
    const qsizetype falta = largura - texto.size();
    if (falta <= 0)
        return texto;
    return aEsquerda ? QString(falta, c) + texto : texto + QString(falta, c);
}

bool ehDigito(QChar c) { return c >= u'0' && c <= u'9'; }

QString formatoDoValor(int largura, int decimais, double valor)
{
    // The extra position is room for the decimal comma that ValorSemPonto takes out. Both callers
    // trim this result and pad it again to the real width.
    return cv::text::format(u"%*.*f", {largura + 1, decimais, valor});
}

}  // namespace

QString Trim(const QString &t)
{
    qsizetype b = 0, e = t.size();
    while (b < e && t[b].unicode() <= 32)
        ++b;
    while (e > b && t[e - 1].unicode() <= 32)
        --e;
    // When every character is dropped, b has met e and the result is empty.
    return t.mid(b, e - b);
}

QString IncrementaComZeros(const QString &Texto, qint64 Incremento, int Largura)
{
    const qint64 base = Texto.isEmpty() ? 0 : paraInteiro64(Texto);
    qint64 soma = 0;
    // The sum is checked because signed overflow is undefined in C++: the largest qint64 plus 1
    // throws instead of wrapping.
    if (__builtin_add_overflow(base, Incremento, &soma))
        throw ErroDeConversao("Integer overflow");
    return preenche(QString::number(soma), Largura, u'0', true);
}

QString ZerosAEsquerda(const QString &Texto, int Largura)
{
    // The text is padded without being parsed, so "A7" at width 5 becomes "000A7".
    return preenche(Texto.isEmpty() ? QStringLiteral("0") : Texto, Largura, u'0', true);
}

QString InteiroComZeros(qint64 Numero, int Largura)
{
    return preenche(QString::number(Numero), Largura, u'0', true);
}

QString EspacosADireita(const QString &Texto, int Largura) { return preenche(Texto, Largura, u' ', false); }
QString EspacosAEsquerda(const QString &Texto, int Largura) { return preenche(Texto, Largura, u' ', true); }
QString EspacosAntes(const QString &Texto, int N) { return QString(qMax(N, 0), u' ') + Texto; }

QString ValorSemPonto(int Largura, int Decimais, double Valor)
{
    QString s = formatoDoValor(Largura, Decimais, Valor);
    // 12.5 at (9, 2) is "12,50" here; without comma and blanks it is "1250", and five zeros
    // complete the nine positions.
    s.remove(u',');
    return preenche(Trim(s), Largura, u'0', true);
}

QString ValorComEspacos(int Largura, int Decimais, double Valor)
{
    return preenche(Trim(formatoDoValor(Largura, Decimais, Valor)), Largura, u' ', true);
}

QString SoNumeros(const QString &Texto)
{
    QString r;
    r.reserve(Texto.size());
    for (QChar c : Texto)
        if (ehDigito(c))
            r += c;
    return r;
}

QString ApenasDigitos(const QString &Texto) { return SoNumeros(Texto); }
QString ExtraiDigitos(const QString &Texto) { return SoNumeros(Texto); }
// Resultado is replaced, so nothing it held before the call survives.
void AcrescentaDigitos(const QString &Texto, QString &Resultado) { Resultado = SoNumeros(Texto); }

QString RemoveCaracteres(const QString &Texto, const QString &Caracteres)
{
    QString r = Texto;
    for (QChar c : Caracteres)
        r.remove(c);
    return r;
}

QString TiraEspacosAEsquerda(const QString &Texto)
{
    qsizetype i = 0;
    while (i < Texto.size() && Texto[i] == u' ')
        ++i;
    return Texto.mid(i);
}

QString TiraEspacosADireita(const QString &Texto)
{
    qsizetype n = Texto.size();
    while (n > 0 && Texto[n - 1] == u' ')
        --n;
    return Texto.left(n);
}

QString TiraZerosIniciais(const QString &Texto)
{
    qsizetype i = 0;
    while (i < Texto.size() && Texto[i] == u'0')
        ++i;
    return Texto.mid(i);
}

QString TiraZerosAEsquerda(const QString &Texto)
{
    const qsizetype n = Texto.size();
    QString t = Trim(Texto);
    if (t.isEmpty())
        return t;
    // At most n - 1 characters go, which keeps the last zero of "0000". A single character never
    // enters the loop and comes back without a message.
    for (qsizetype k = 0; k < n - 1; ++k) {
        if (!t.isEmpty() && ehDigito(t[0]) && t[0] != u'0')
            break;
        if (t.isEmpty() || t[0] != u'0') {
            cv::ui::showMessage(QStringLiteral("Não foi possível extrair os zeros do campo recebido ..."));
            break;
        }
        t.remove(0, 1);
    }
    return t;
}

QString RemoveAcentos(const QString &Texto) { return cv::text::removeAccents(Texto); }

QString MaiusculasAZ(const QString &Texto)
{
    QString s = Texto;
    for (QChar &c : s)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return s;
}

QString CopiaAteDelimitador(const QString &Texto, int Posicao, QChar Delimitador)
{
    if (Trim(Texto).isEmpty())
        return {};
    QString r;
    // A Posicao below 1 counts as 1, and one past the end gives an empty text. With no delimiter
    // the copy runs to the end.
    for (qsizetype i = qMax(Posicao, 1) - 1; i < Texto.size() && Texto[i] != Delimitador; ++i)
        r += Texto[i];
    return r;
}

}  // namespace cv::shell
