// The state-registration check that the registers, the invoice entry and the tax files
// used to load from an outside library. Published check-digit rules of each state.
#include "shell/Validacao.h"

#include <QStringList>
#include <initializer_list>
#include <vector>

namespace cv::shell {

namespace {

using Digitos = std::vector<int>;

// Multiplies each weight by the digit at the same place, counting from inicio. The index is not
// checked against the size, so every caller confirms the length first.
int somaPonderada(const Digitos &d, std::initializer_list<int> pesos, size_t inicio = 0)
{
    int soma = 0;
    size_t i = inicio;
    for (int p : pesos)
        soma += d[i++] * p;
    return soma;
}

// 11 - r, with 10 and 11 as 0: the commonest rule.
int mod11(int soma)
{
    // Remainders 0 and 1 would give 11 and 10, which are not single digits. A sum of 138 leaves 6
    // and gives 5.
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

// A number shorter than the prefix is a mismatch, not an error, so this may run before any length
// check.
bool comeca(const Digitos &d, std::initializer_list<int> prefixo)
{
    size_t i = 0;
    for (int p : prefixo)
        if (i >= d.size() || d[i++] != p)
            return false;
    return true;
}

// Reads n digits from position de as one integer, for the states whose rule depends on a number
// range; the eight digits used here fit an int.
int numeroDe(const Digitos &d, size_t de, size_t n)
{
    int v = 0;
    for (size_t i = de; i < de + n; ++i)
        v = v * 10 + d[i];
    return v;
}

bool ac(const Digitos &d)
{
    if (d.size() != 13 || !comeca(d, {0, 1}))
        return false;
    // The second sum takes in the first check digit, d[11], so it has twelve weights where the
    // first has eleven.
    return mod11(somaPonderada(d, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == d[11]
           && mod11(somaPonderada(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == d[12];
}

// Same weights as ac with another prefix. The length test must stay first, since && stops there
// before somaPonderada reads d.
bool df(const Digitos &d)
{
    return d.size() == 13 && comeca(d, {0, 7})
           && mod11(somaPonderada(d, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == d[11]
           && mod11(somaPonderada(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == d[12];
}

bool al(const Digitos &d)
{
    if (d.size() != 9 || !comeca(d, {2, 4}))
        return false;
    if (d[2] != 0 && d[2] != 3 && d[2] != 5 && d[2] != 7 && d[2] != 8)
        return false;
    // Multiplying by 10 modulo 11 equals 11 - r: a sum of 24 gives 240 % 11 = 9, just as 11 - 2
    // does. Only 10 has to be turned into 0.
    int v = somaPonderada(d, {9, 8, 7, 6, 5, 4, 3, 2}) * 10 % 11;
    return (v == 10 ? 0 : v) == d[8];
}

bool ap(const Digitos &d)
{
    if (d.size() != 9 || !comeca(d, {0, 3}))
        return false;
    const int n = numeroDe(d, 0, 8);
    // p is added to the sum and dd replaces a result of 11; both depend on the range of the first
    // eight digits. 03012345 is in the first range: 74 + 5 = 79, remainder 2, check digit 9.
    int p = 0, dd = 0;
    if (n >= 3000001 && n <= 3017000) {
        p = 5;
    } else if (n >= 3017001 && n <= 3019022) {
        p = 9;
        dd = 1;
    }
    int v = 11 - (p + somaPonderada(d, {9, 8, 7, 6, 5, 4, 3, 2})) % 11;
    if (v == 10)
        v = 0;
    else if (v == 11)
        v = dd;
    return v == d[8];
}

bool am(const Digitos &d)
{
    if (d.size() != 9)
        return false;
    const int soma = somaPonderada(d, {9, 8, 7, 6, 5, 4, 3, 2});
    // For sums from 2 to 10 both branches agree. A sum of 0 gives 11, which no digit equals, so
    // eight leading zeros are refused.
    const int v = soma < 11 ? 11 - soma : mod11(soma);
    return v == d[8];
}

bool ba(const Digitos &d)
{
    if (d.size() != 8 && d.size() != 9)
        return false;
    const size_t base = d.size() - 2;             // 6 or 7 digits before the two check digits
    // The digit that selects the modulus is the first of eight or the second of nine: 0 to 5 and 8
    // use modulo 10, while 6, 7 and 9 use modulo 11.
    const int chave = d.size() == 8 ? d[0] : d[1];
    const bool modulo10 = chave <= 5 || chave == 8;
    auto calcula = [&](int soma) {
        if (modulo10) {
            const int r = soma % 10;
            return r == 0 ? 0 : 10 - r;
        }
        return mod11(soma);
    };
    int soma2 = 0, soma1 = 0;
    for (size_t i = 0; i < base; ++i) {
        soma2 += d[i] * int(base + 1 - i);
        soma1 += d[i] * int(base + 2 - i);
    }
    // The last digit is worked out first because the one before it depends on it. For 123456,
    // soma2 = 77 gives 3; soma1 = 98 plus 3 * 2 is 104 and gives 6, so the number ends in 63.
    const int dv2 = calcula(soma2);
    const int dv1 = calcula(soma1 + dv2 * 2);
    return dv1 == d[base] && dv2 == d[base + 1];
}

bool simples9(const Digitos &d)   // 11 - r, 10 and 11 become 0 (CE, ES, MA, PA, PB, PI, SC, SE)
{
    return d.size() == 9 && mod11(somaPonderada(d, {9, 8, 7, 6, 5, 4, 3, 2})) == d[8];
}

bool go(const Digitos &d)
{
    if (d.size() != 9)
        return false;
    // Accepted beginnings are 10, 11, 15 and 20 to 29.
    const int prefixo = d[0] * 10 + d[1];
    if (prefixo != 10 && prefixo != 11 && prefixo != 15 && (prefixo < 20 || prefixo > 29))
        return false;
    const int r = somaPonderada(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    int v = 11 - r;
    if (r == 0)
        v = 0;
    else if (r == 1) {
        // Remainder 1 would give 10, so the digit becomes 1 inside this range and 0 outside it.
        const int n = numeroDe(d, 0, 8);
        v = n >= 10103105 && n <= 10119997 ? 1 : 0;
    }
    return v == d[8];
}

// Takes a copy, since the padding below changes the digits.
bool mt(Digitos d)
{
    // Must come before the padding: 11 - d.size() is unsigned and would wrap to a huge count for a
    // longer number.
    if (d.size() > 11)
        return false;
    d.insert(d.begin(), 11 - d.size(), 0);      // written without its leading zeros
    return mod11(somaPonderada(d, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == d[10];
}

bool ms(const Digitos &d)
{
    if (d.size() != 9 || !(comeca(d, {2, 8}) || comeca(d, {5, 0})))
        return false;
    const int r = somaPonderada(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    // Remainders 0 and 1 both end as 0, the same result mod11 gives.
    const int v = r == 0 || 11 - r > 9 ? 0 : 11 - r;
    return v == d[8];
}

bool mg(const Digitos &d)
{
    if (d.size() != 13)
        return false;
    // First digit: a "0" goes in after the municipality; weights 1 and 2, digits of products.
    Digitos com0(d.begin(), d.begin() + 3);
    com0.push_back(0);
    com0.insert(com0.end(), d.begin() + 3, d.begin() + 11);
    int soma = 0;
    for (size_t i = 0; i < com0.size(); ++i) {
        // A product can reach 18, and its two digits are added separately: 9 * 2 counts as 1 + 8 =
        // 9.
        const int p = com0[i] * (i % 2 == 0 ? 1 : 2);
        soma += p / 10 + p % 10;
    }
    // The outer % 10 turns 10 into 0 when the sum is a multiple of 10; a sum of 32 gives 8.
    const int dv1 = (10 - soma % 10) % 10;
    // Uses the digits as written, without the inserted 0, and includes the first check digit.
    const int dv2 = mod11(somaPonderada(d, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    return dv1 == d[11] && dv2 == d[12];
}

bool pr(const Digitos &d)
{
    // The ninth digit checks the first eight, and the tenth checks all nine before it. 12345678
    // sums to 138 and gives 5; with that 5 the second sum is 166 and gives 0.
    return d.size() == 10 && mod11(somaPonderada(d, {3, 2, 7, 6, 5, 4, 3, 2})) == d[8]
           && mod11(somaPonderada(d, {4, 3, 2, 7, 6, 5, 4, 3, 2})) == d[9];
}

bool pe(const Digitos &d)
{
    if (d.size() == 9)
        return mod11(somaPonderada(d, {8, 7, 6, 5, 4, 3, 2})) == d[7]
               && mod11(somaPonderada(d, {9, 8, 7, 6, 5, 4, 3, 2})) == d[8];
    if (d.size() == 14) {   // the older registration
        int v = 11 - somaPonderada(d, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
        // Unlike mod11, 11 becomes 1 here and only 10 becomes 0.
        if (v > 9)
            v -= 10;
        return v == d[13];
    }
    return false;
}

bool rj(const Digitos &d)
{
    return d.size() == 8 && mod11(somaPonderada(d, {2, 7, 6, 5, 4, 3, 2})) == d[7];
}

bool rn(const Digitos &d)
{
    if ((d.size() != 9 && d.size() != 10) || !comeca(d, {2, 0}))
        return false;
    int soma = 0;
    // n is both the position of the check digit and the number of digits weighed, so one loop
    // covers both lengths: weights run from 9 or 10 down to 2. A sum of 54 gives 540 % 11 = 1.
    const int n = int(d.size()) - 1;
    for (int i = 0; i < n; ++i)
        soma += d[i] * (n + 1 - i);
    const int v = soma * 10 % 11;
    return (v == 10 ? 0 : v) == d[n];
}

bool rs(const Digitos &d)
{
    return d.size() == 10 && mod11(somaPonderada(d, {2, 9, 8, 7, 6, 5, 4, 3, 2})) == d[9];
}

bool ro(const Digitos &d)
{
    int soma = 0, alvo = 0;
    if (d.size() == 9) {   // the older one: municipality, then five digits weighed
        // Starts at the fourth digit, leaving the three of the municipality out of the sum.
        soma = somaPonderada(d, {6, 5, 4, 3, 2}, 3);
        alvo = d[8];
    } else if (d.size() == 14) {
        soma = somaPonderada(d, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
        alvo = d[13];
    } else {
        return false;
    }
    // Remainder 0 gives 11 and ends as 1, remainder 1 gives 10 and ends as 0, so mod11 cannot
    // stand in here.
    int v = 11 - soma % 11;
    if (v >= 10)
        v -= 10;
    return v == alvo;
}

bool rr(const Digitos &d)
{
    // The remainder itself is the check digit, with no subtraction, so it never exceeds 8: a sum
    // of 154 gives 1.
    return d.size() == 9 && comeca(d, {2, 4})
           && somaPonderada(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 9 == d[8];
}

// The remainder is used directly, and the second % only turns 10 into 0: 164 leaves 10 and gives
// 0, 125 leaves 4 and gives 4.
int sp11(int soma) { return soma % 11 % 10; }

bool sp(const Digitos &d, bool produtorRural)
{
    if (d.size() != 12)
        return false;
    // For a rural producer only the ninth digit is checked; the last three may be anything.
    if (produtorRural)   // "P" + 8 digits + check digit + 3 digits
        return sp11(somaPonderada(d, {1, 3, 4, 5, 6, 7, 8, 10})) == d[8];
    return sp11(somaPonderada(d, {1, 3, 4, 5, 6, 7, 8, 10})) == d[8]
           && sp11(somaPonderada(d, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2})) == d[11];
}

bool to(const Digitos &d)
{
    if (d.size() == 11) {
        const int tipo = d[2] * 10 + d[3];
        if (tipo != 1 && tipo != 2 && tipo != 3 && tipo != 99)
            return false;
        // The two digits of the type are tested above but left out of the sum, so eight digits
        // remain for the usual weights.
        const Digitos sem{d[0], d[1], d[4], d[5], d[6], d[7], d[8], d[9]};
        return mod11(somaPonderada(sem, {9, 8, 7, 6, 5, 4, 3, 2})) == d[10];
    }
    return simples9(d);
}

bool prefixo(const Digitos &d, int a, int b) { return d.size() >= 2 && d[0] == a && d[1] == b; }

}  // namespace

// Returns 0 when the registration is accepted and 1 when it is refused. "ISENTO" is accepted
// before Uf is looked at.
int ConsisteInscricaoEstadual(const QString &Inscricao, const QString &Uf)
{
    const QString texto = Inscricao.trimmed().toUpper();
    if (texto == u"ISENTO")
        return 0;
    const QString uf = Uf.trimmed().toUpper();
    bool produtorRural = false;
    Digitos d;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c >= u'0' && c <= u'9')
            d.push_back(c.unicode() - u'0');
        else if (c == u'P' && uf == u"SP" && d.empty() && !produtorRural)
            produtorRural = true;
        else if (c != u'.' && c != u'-' && c != u'/' && c != u' ')
            return 1;
    }
    // An empty text, or one holding only separators, is refused here.
    if (d.empty())
        return 1;
    // Stays false for a Uf that matches no branch, so an unknown or empty state is refused.
    bool ok = false;
    if (uf == u"AC") ok = ac(d);
    else if (uf == u"AL") ok = al(d);
    else if (uf == u"AP") ok = ap(d);
    else if (uf == u"AM") ok = am(d);
    else if (uf == u"BA") ok = ba(d);
    else if (uf == u"CE" || uf == u"ES" || uf == u"PB" || uf == u"PI" || uf == u"SC" || uf == u"SE") ok = simples9(d);
    else if (uf == u"DF") ok = df(d);
    else if (uf == u"GO") ok = go(d);
    else if (uf == u"MA") ok = simples9(d) && prefixo(d, 1, 2);
    else if (uf == u"MT") ok = mt(d);
    else if (uf == u"MS") ok = ms(d);
    else if (uf == u"MG") ok = mg(d);
    else if (uf == u"PA") ok = simples9(d) && prefixo(d, 1, 5);
    else if (uf == u"PR") ok = pr(d);
    else if (uf == u"PE") ok = pe(d);
    else if (uf == u"RJ") ok = rj(d);
    else if (uf == u"RN") ok = rn(d);
    else if (uf == u"RS") ok = rs(d);
    else if (uf == u"RO") ok = ro(d);
    else if (uf == u"RR") ok = rr(d);
    else if (uf == u"SP") ok = sp(d, produtorRural);
    else if (uf == u"TO") ok = to(d);
    return ok ? 0 : 1;
}

}  // namespace cv::shell
