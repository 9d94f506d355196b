/*
 * Computes check digits as weighted digit sums reduced modulo 10 or 11. Every routine reads its
 * digits through dig, so bad input throws instead of giving a wrong digit; the variants differ in
 * weights and in how they treat remainders 0 and 1, for which 11 - r is not a single digit.
 */
#include "shell/DigitoVerificador.h"

#include "shell/Formatacao.h"

namespace cv::shell {

namespace {

// Positions count from 1. Past the end, the quoted text in the message is empty.
int dig(const QString &n, int pos1)
{
    if (pos1 < 1 || pos1 > n.size() || n[pos1 - 1] < u'0' || n[pos1 - 1] > u'9')
        throw ErroDeConversao(("'" + n.mid(pos1 - 1, 1) + "' não é um valor inteiro válido").toStdString());
    return n[pos1 - 1].unicode() - u'0';
}

// Reads exactly the first N positions: a shorter number throws and further characters are ignored.
template <size_t N>
int ponderada(const QString &n, const int (&pesos)[N])
{
    int soma = 0;
    for (size_t i = 0; i < N; ++i)
        soma += dig(n, int(i) + 1) * pesos[i];
    return soma;
}

QString um(int d) { return QString(QChar(u'0' + d)); }

}  // namespace

QString DigitoModulo10(const QString &Numero)
{
    int soma = 0, peso = 2;
    for (qsizetype i = Numero.size(); i >= 1; --i) {
        int p = dig(Numero, int(i)) * peso;
        // Subtracting 9 equals adding the two digits. For "26", 6 * 2 = 12 gives 3, plus 2 * 1
        // makes 5, so the digit is 5.
        if (p >= 10)
            p -= 9;
        soma += p;
        peso = 3 - peso;
    }
    return um(soma % 10 == 0 ? 0 : 10 - soma % 10);
}

QString DigitoModulo10De20(const QString &Numero)
{
    int total = 0;
    for (int i = 1; i <= 20; ++i) {
        int v = dig(Numero, i);
        if (i % 2 == 0) {
            v *= 2;
            if (v >= 10)
                v = v / 10 + v % 10;
        }
        total += v;
    }
    return um(total % 10 == 0 ? 0 : 10 - total % 10);
}

QString DigitoModulo11(QString &Numero, int PesoMaximo, bool RestoDireto)
{
    for (;;) {
        int soma = 0, peso = 2;
        for (qsizetype i = Numero.size(); i >= 1; --i) {
            soma += dig(Numero, int(i)) * peso;
            peso = peso >= PesoMaximo ? 2 : peso + 1;
        }
        const int r = soma % 11;
        // "6" gives 12, remainder 1, so the caller's text becomes "7"; 14 leaves 3 and the digit
        // is 8. The last digit weighs 2, so one bump always leaves remainder 3 or 5 and the loop
        // ends.
        if (r == 1 && !Numero.isEmpty()) {
            const int ultimo = dig(Numero, int(Numero.size()));
            Numero[Numero.size() - 1] = QChar(u'0' + (ultimo + 1) % 10);
            RestoDireto = false;
            continue;
        }
        if (RestoDireto)
            return QString::number(r);
        return um(r == 0 ? 0 : 11 - r);
    }
}

QString DigitoModulo11De14(const QString &Numero)
{
    static const int pesos[] = {7, 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    const int r = ponderada(Numero, pesos) % 11;
    return um(r <= 1 ? 0 : 11 - r);
}

QString DigitoModulo11De8(const QString &Numero)
{
    static const int pesos[] = {9, 8, 7, 6, 5, 4, 3, 2};
    const int r = ponderada(Numero, pesos) % 11;
    return r == 0 ? QStringLiteral("1") : r == 1 ? QStringLiteral("0") : QString::number(11 - r);
}

QString DigitoNossoNumeroP(const QString &Numero)
{
    static const int pesos[] = {2, 7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    const int r = ponderada(Numero, pesos) % 11;
    // Remainder 1 would need the digit 10, so "P" stands for it.
    return r == 1 ? QStringLiteral("P") : r == 0 ? QStringLiteral("0") : QString::number(11 - r);
}

QString DigitoDuploNossoNumero(const QString &Numero)
{
    int s = 0;
    for (int i = 1; i <= 8; ++i) {
        int v = dig(Numero, i);
        if (i % 2 == 0) {
            v *= 2;
            if (v > 9)
                v -= 9;
        }
        s += v;
    }
    int primeiro = s % 10 == 0 ? 0 : 10 - s % 10;
    static const int pesos[] = {4, 3, 2, 7, 6, 5, 4, 3};
    const int base = ponderada(Numero, pesos);
    for (;;) {
        const int r = (base + primeiro * 2) % 11;
        // "00010000" starts with first digit 8: 7 + 16 = 23 leaves 1, so it becomes 9, and 25
        // leaves 3, giving "98".
        if (r == 1) {
            primeiro = (primeiro + 1) % 10;
            continue;
        }
        return um(primeiro) + um(r == 0 ? 0 : 11 - r);
    }
}

}  // namespace cv::shell
