/*
 * Tests and converts the values that go into a state tax file: padding, short codes for
 * enumeration members, and lookups of states, postal codes, operation codes, series and state
 * registrations. The registration check is the deepest path: the text is reduced to digits and
 * tried against the masks of its state, and a mask passes when its length, its 14-position pattern
 * and its check digits agree. The CFOP and CST lists are built from compact tables on first use
 * and shared from then on. Apart from building them, the functions keep no state.
 */
#include "tax/sintegra/FuncoesSintegra.h"

#include "platform/text/FixedWidth.h"
#include "platform/text/NumberFormat.h"
#include "shell/Formatacao.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace cv::tax::sintegra {

namespace {

constexpr std::array<const char16_t *, 27> kEstados = {
    u"AC", u"AL", u"AM", u"AP", u"BA", u"CE", u"DF", u"ES", u"GO", u"MA", u"MG", u"MS", u"MT", u"PA",
    u"PB", u"PE", u"PI", u"PR", u"RJ", u"RN", u"RO", u"RR", u"RS", u"SC", u"SE", u"SP", u"TO"};

// The CFOP codes the file accepts, by group: the last two digits of each code, as runs
// "from-to". Groups that repeat another's list name it.
struct GrupoCfop {
    // The first two digits of the code. cfops() adds a run value to grupo * 100, so group 11 with
    // the run {1, 2} yields 1101 and 1102.
    int grupo;
    // Followed one step: the named group must be in the table and hold runs itself, as 11 does for
    // 21.
    int comoGrupo;   // 0: its own runs
    std::vector<std::pair<int, int>> faixas;
};
const std::vector<GrupoCfop> &gruposCfop()
{
    static const std::vector<GrupoCfop> g = {
        {11, 0, {{1, 2}, {11, 11}, {13, 13}, {16, 18}, {20, 22}, {24, 26}, {51, 54}}},
        {12, 0, {{1, 9}, {51, 57}}},
        {13, 0, {{1, 6}, {51, 56}}},
        {14, 0, {{1, 1}, {3, 3}, {6, 11}, {14, 15}, {51, 52}}},
        {15, 0, {{1, 1}, {3, 4}, {51, 57}}},
        {16, 0, {{1, 4}, {50, 53}, {58, 64}}},
        {19, 0, {{1, 26}, {49, 49}}},
        {21, 11, {}},
        {22, 12, {}},
        {23, 13, {}},
        {24, 0, {{1, 1}, {3, 3}, {6, 11}, {14, 15}}},
        {25, 0, {{1, 1}, {3, 4}, {51, 57}}},
        {26, 0, {{3, 3}, {51, 53}, {58, 64}}},
        {29, 0, {{1, 25}, {49, 49}}},
        {31, 0, {{1, 2}, {26, 27}}},
        {32, 0, {{1, 2}, {5, 7}, {11, 11}, {51, 51}}},
        {33, 0, {{1, 1}, {51, 56}}},
        {35, 0, {{3, 3}, {51, 51}, {53, 53}, {56, 56}}},
        {36, 0, {{50, 53}}},
        {39, 0, {{30, 30}, {49, 49}}},
        {51, 0, {{1, 6}, {9, 20}, {22, 25}, {51, 53}, {55, 56}}},
        {52, 0, {{1, 2}, {5, 10}, {51, 58}}},
        {53, 0, {{1, 7}, {51, 57}}},
        {54, 0, {{1, 3}, {5, 5}, {8, 15}, {51, 51}}},
        {55, 0, {{1, 3}, {51, 57}}},
        {56, 0, {{1, 3}, {50, 66}}},
        {59, 0, {{1, 29}, {31, 32}, {49, 49}}},
        {61, 0, {{1, 20}, {22, 25}, {51, 53}, {55, 56}}},
        {62, 52, {}},
        {63, 53, {}},
        {64, 0, {{1, 4}, {8, 15}}},
        {65, 0, {{1, 3}, {51, 57}}},
        {66, 0, {{3, 3}, {50, 66}}},
        {69, 0, {{1, 25}, {29, 29}, {31, 32}, {49, 49}}},
        {71, 0, {{1, 2}, {5, 6}, {27, 27}}},
        {72, 0, {{1, 2}, {5, 7}, {10, 11}, {51, 51}}},
        {73, 0, {{1, 1}, {58, 58}}},
        {75, 0, {{1, 1}, {51, 51}, {53, 53}, {56, 56}}},
        {76, 0, {{50, 51}, {54, 54}}},
        {79, 0, {{30, 30}, {49, 49}}},
    };
    return g;
}

const QStringList &cfops()
{
    static const QStringList lista = [] {
        QStringList r;
        const auto &grupos = gruposCfop();
        for (const GrupoCfop &g : grupos) {
            const GrupoCfop *fonte = &g;
            // find_if must hit, since its result is dereferenced at once. Only the runs are
            // borrowed, the first digits still come from g: group 21 reads the runs of 11 and
            // gives 2101, 2102, 2111 and so on.
            if (g.comoGrupo)
                fonte = &*std::find_if(grupos.begin(), grupos.end(), [&](const GrupoCfop &o) { return o.grupo == g.comoGrupo; });
            for (auto [de, ate] : fonte->faixas)
                for (int f = de; f <= ate; ++f)
                    r << QString::number(g.grupo * 100 + f);
        }
        return r;
    }();
    return lista;
}

const QStringList &csts()
{
    // Pairs 3 origin digits with 11 two-digit codes, which gives 33 entries from "000" to "290".
    static const QStringList lista = [] {
        QStringList r;
        for (char origem : {'0', '1', '2'})
            for (const char *t : {"00", "10", "20", "30", "40", "41", "50", "51", "60", "70", "90"})
                r << QLatin1Char(origem) + QLatin1String(t);
        return r;
    }();
    return lista;
}

// ---- postal codes -------------------------------------------------------------------------

struct FaixaCep {
    const char16_t *uf;
    int de, ate;
};
// Bounds on the first three digits, both included. A state may have several rows and a range may
// belong to two states: AM lies on both sides of RR's 693, and DF and GO share 700 to 769. So a
// prefix can be tested against a state but does not name one.
constexpr FaixaCep kFaixasCep[] = {
    {u"SP", 10, 199}, {u"RJ", 200, 289}, {u"ES", 290, 299}, {u"MG", 300, 399}, {u"BA", 400, 489},
    {u"SE", 490, 499}, {u"PE", 500, 569}, {u"AL", 570, 579}, {u"PB", 580, 589}, {u"RN", 590, 599},
    {u"CE", 600, 639}, {u"PI", 640, 649}, {u"MA", 650, 659}, {u"PA", 660, 688}, {u"AM", 690, 692},
    {u"AM", 694, 698}, {u"AP", 689, 689}, {u"RR", 693, 693}, {u"AC", 699, 699}, {u"DF", 700, 769},
    {u"GO", 700, 769}, {u"TO", 770, 779}, {u"MT", 780, 788}, {u"RO", 789, 789}, {u"MS", 790, 799},
    {u"PR", 800, 879}, {u"SC", 880, 899}, {u"RS", 900, 999},
};

// ---- state registrations ------------------------------------------------------------------

using Pesos = std::array<int, 14>;

// The weight tables by number; 21 and 22 repeat 02 and 01.
const Pesos *pesos(int tabela)
{
    // A weight belongs to one position of the zero-filled 14-digit field, counted from the left. A
    // weight of 0 leaves the position out, which is how a check digit stays out of its own sum.
    static const Pesos t01{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0};
    static const Pesos t02{5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0, 0};
    // Serves BA, whose check digit at position 13 depends on the one at 14: 13 weighs 0 and 14
    // weighs 2.
    static const Pesos t03{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 0, 2};
    static const Pesos t04{0, 0, 0, 0, 0, 0, 0, 0, 6, 5, 4, 3, 2, 0};
    static const Pesos t05{0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0};
    // Positions 6 and 7 weigh 0. TO's mask tests those two digits against the sets J and K, and
    // they do not enter the sum.
    static const Pesos t06{0, 0, 0, 9, 8, 0, 0, 7, 6, 5, 4, 3, 2, 0};
    static const Pesos t07{5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2, 0};
    static const Pesos t08{8, 7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 0};
    static const Pesos t09{7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 0, 0};
    static const Pesos t10{0, 1, 2, 1, 1, 2, 1, 2, 1, 2, 1, 2, 0, 0};
    static const Pesos t11{0, 3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 0};
    static const Pesos t12{0, 0, 1, 3, 4, 5, 6, 7, 8, 10, 0, 0, 0, 0};
    static const Pesos t13{0, 0, 3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2, 0};
    static const Pesos t31{0, 0, 0, 10, 9, 8, 7, 6, 5, 4, 3, 2, 0, 0};
    static const Pesos t32{0, 0, 0, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 0};
    switch (tabela) {
    case 1: case 22: return &t01;
    case 2: case 21: return &t02;
    case 3: return &t03;
    case 4: return &t04;
    case 5: return &t05;
    case 6: return &t06;
    case 7: return &t07;
    case 8: return &t08;
    case 9: return &t09;
    case 10: return &t10;
    case 11: return &t11;
    case 12: return &t12;
    case 13: return &t13;
    case 31: return &t31;
    case 32: return &t32;
    // confere takes a missing table as a failed check, so a mask with an unknown table number
    // rejects its values.
    default: return nullptr;
    }
}

struct Verificacao {
    char regra = 0;    // 0: none
    // Must not be 0 where a rule is set, because confere divides by it.
    int divisor = 0;
    int pesos = 0;
    int posicao = 0;   // 1-based, in the 14-position field
};

struct Mascara {
    const char16_t *uf;
    int digitos;
    // Has two uses in confere: it is the digit expected when the result is 11, and it sets the
    // term added by rules "C" and "1", which is 5 for 0 and 9 for 1.
    int especial;
    const char *padrao;   // 14 positions, '.' a blank
    // Tested in this order. A segunda left as {} has regra 0 and is skipped.
    Verificacao primeira, segunda;
};

// Lines with the same state are alternatives; one that passes is enough. The two GO lines differ
// in especial alone: for a remainder of 0 the first expects 1, the second 0. CNPJ and CPF stand in
// the state column too, so InscEstadualValida checks those numbers when it gets that word as UF.
const Mascara kMascaras[] = {
    {u"AC", 9, 0, ".....01NNNNNNX", {'E', 11, 1, 14}, {}},
    {u"AC", 13, 0, ".01NNNNNNNNNXY", {'E', 11, 2, 13}, {'E', 11, 1, 14}},
    {u"AL", 9, 0, ".....24BNNNNNX", {'0', 11, 1, 14}, {}},
    {u"AP", 9, 0, ".....03NNNNNNX", {'1', 11, 1, 14}, {}},
    {u"AP", 9, 1, ".....03NNNNNNX", {'1', 11, 1, 14}, {}},
    {u"AP", 9, 0, ".....03NNNNNNX", {'E', 11, 1, 14}, {}},
    {u"AM", 9, 0, ".....0CNNNNNNX", {'E', 11, 1, 14}, {}},
    {u"BA", 8, 0, "......NNNNNNYX", {'E', 10, 2, 14}, {'E', 10, 3, 13}},
    {u"BA", 8, 0, "......NNNNNNYX", {'E', 11, 2, 14}, {'E', 11, 3, 13}},
    {u"CE", 9, 0, ".....0NNNNNNNX", {'E', 11, 1, 14}, {}},
    {u"DF", 13, 0, ".07DNNNNNNNNXY", {'E', 11, 2, 13}, {'E', 11, 1, 14}},
    {u"ES", 9, 0, ".....0ENNNNNNX", {'E', 11, 1, 14}, {}},
    {u"GO", 9, 1, ".....1FNNNNNNX", {'E', 11, 1, 14}, {}},
    {u"GO", 9, 0, ".....1FNNNNNNX", {'E', 11, 1, 14}, {}},
    {u"MA", 9, 0, ".....12NNNNNNX", {'E', 11, 1, 14}, {}},
    {u"MT", 11, 0, "...NNNNNNNNNNX", {'E', 11, 1, 14}, {}},
    {u"MS", 9, 0, ".....28NNNNNNX", {'E', 11, 1, 14}, {}},
    {u"MG", 13, 0, ".NNNNNNNNNNNXY", {'2', 10, 10, 13}, {'E', 11, 11, 14}},
    {u"PA", 9, 0, ".....15NNNNNNX", {'E', 11, 1, 14}, {}},
    {u"PB", 9, 0, ".....16NNNNNNX", {'E', 11, 1, 14}, {}},
    {u"PR", 10, 0, "....NNNNNNNNXY", {'E', 11, 9, 13}, {'E', 11, 8, 14}},
    {u"PE", 14, 1, "18ANNNNNNNNNNX", {'E', 11, 7, 14}, {}},
    {u"PI", 9, 0, ".....19NNNNNNX", {'E', 11, 1, 14}, {}},
    {u"RJ", 8, 0, "......GNNNNNNX", {'E', 11, 8, 14}, {}},
    {u"RN", 9, 0, ".....20HNNNNNX", {'0', 11, 1, 14}, {}},
    {u"RS", 10, 0, "....INNNNNNNNX", {'E', 11, 1, 14}, {}},
    {u"RO", 9, 1, ".....ANNNNNNNX", {'E', 11, 4, 14}, {}},
    {u"RO", 14, 0, "NNNNNNNNNNNNNX", {'E', 11, 1, 14}, {}},
    {u"RR", 9, 0, ".....24NNNNNNX", {'D', 9, 5, 14}, {}},
    {u"SC", 9, 0, ".....NNNNNNNNX", {'E', 11, 1, 14}, {}},
    {u"SP", 12, 0, "..NNNNNNNNXNNY", {'D', 11, 12, 11}, {'D', 11, 13, 14}},
    {u"SP", 12, 0, "..NNNNNNNNXNNN", {'D', 11, 12, 11}, {}},
    {u"SE", 9, 0, ".....NNNNNNNNX", {'E', 11, 1, 14}, {}},
    {u"TO", 11, 0, "...29JKNNNNNNX", {'E', 11, 6, 14}, {}},
    {u"CNPJ", 14, 0, "NNNNNNNNNNNNXY", {'E', 11, 21, 13}, {'E', 11, 22, 14}},
    {u"CPF", 11, 0, "...NNNNNNNNNXY", {'E', 11, 31, 13}, {'E', 11, 32, 14}},
};

bool casaPadrao(char p, QChar c)
{
    if (p == '.')
        return c == u' ';
    // From here on c is a digit, so d cannot be the terminator, which strchr would find in each
    // set.
    if (c < u'0' || c > u'9')
        return false;
    const char d = char(c.unicode());
    auto em = [d](const char *conjunto) { return std::strchr(conjunto, d) != nullptr; };
    switch (p) {
    case 'N': case 'X': case 'Y': return true;
    case 'A': return d != '0';
    case 'B': return em("03578");
    case 'C': return em("47");
    case 'D': return em("34");
    case 'E': return em("08");
    case 'F': return em("015");
    case 'G': return em("1789");
    case 'H': return em("0123");
    case 'I': return em("01234");
    case 'J': return em("09");
    case 'K': return em("1239");
    default: return p == d;
    }
}

// Rule letters and digits combine: "A"/"2" sums digit-wise, "B"/"0" multiplies by ten,
// "C"/"1" adds the special digit's term, "D"/"0" takes the remainder, "E"/"1"/"2" the
// divisor minus it.
bool confere(const Mascara &m, const Verificacao &v, const QString &digitos, const QString &campo)
{
    const Pesos *p = pesos(v.pesos);
    if (!p)
        return false;
    // Blanks in front count as zeros in the sum, while campo keeps them blank. Both are 14 wide,
    // so a position means the same in either.
    const QString zeros = digitos.rightJustified(14, u'0');
    int s = 0, q = 0;
    for (int i = 0; i < 14; ++i) {
        const int produto = (zeros[i].unicode() - u'0') * (*p)[size_t(i)];
        s += produto;
        // Taking 9 off a two-digit product adds its digits: 2 * 7 = 14 gives 5, as 1 + 4 does.
        // This holds up to 18, which the weights 1 and 2 of table 10 cannot exceed.
        q += produto >= 10 ? produto - 9 : produto;
    }
    const char r = v.regra;
    if (r == 'A' || r == '2')
        s = q;
    if (r == 'B' || r == '0')
        s *= 10;
    if (r == 'C' || r == '1')
        s += 5 + 4 * m.especial;
    int valor = 0;
    if (r == 'D' || r == '0')
        valor = s % v.divisor;
    // For 120000008 in MA the sum is 1 * 9 + 2 * 8 = 25, the remainder by 11 is 3, and 11 - 3 = 8
    // matches the last digit. The result runs from 1 to the divisor.
    if (r == 'E' || r == '1' || r == '2')
        valor = v.divisor - s % v.divisor;
    // 10 does not fit in one digit and becomes 0. 11, reached when the sum is a multiple of 11,
    // becomes especial.
    const QChar esperado = valor < 10 ? QChar(u'0' + valor) : valor == 10 ? QChar(u'0') : QChar(u'0' + m.especial);
    return campo[v.posicao - 1] == esperado;
}

bool passaMascara(const Mascara &m, const QString &digitos)
{
    // Comes first because rightJustified leaves a text longer than 14 as it is, and the positions
    // would no longer line up. It also separates the forms of one state, such as AC with 9 and
    // with 13 digits.
    if (digitos.size() != m.digitos)
        return false;
    const QString campo = digitos.rightJustified(14, u' ');
    for (int i = 0; i < 14; ++i)
        if (!casaPadrao(m.padrao[i], campo[i]))
            return false;
    if (m.primeira.regra && !confere(m, m.primeira, digitos, campo))
        return false;
    if (m.segunda.regra && !confere(m, m.segunda, digitos, campo))
        return false;
    return true;
}

}  // namespace

QString PreencheADireita(const QString &Texto, QChar Caractere, int Tamanho)
{
    return text::padAndCut(Texto.left(Tamanho), Tamanho, true, Caractere);
}

QString PreencheAEsquerda(const QString &Texto, QChar Caractere, int Tamanho)
{
    // The leftmost characters of a long value stay, unlike a right-aligned field's cut.
    return text::padAndCut(Texto.left(Tamanho), Tamanho, false, Caractere);
}

// There is no default, here or in the six Codigo functions that follow: a value without a matching
// member ends in an empty string.
QString CodigoNatureza(TCodIdentificaOper v)
{
    switch (v) {
    case TCodIdentificaOper::opeInterestaduais: return QStringLiteral("2");
    case TCodIdentificaOper::opeInterestSubTributaria: return QStringLiteral("1");
    case TCodIdentificaOper::opeTotal: return QStringLiteral("3");
    }
    return {};
}

QString CodigoFinalidade(TCodFinalidade v)
{
    switch (v) {
    case TCodFinalidade::finNormal: return QStringLiteral("1");
    case TCodFinalidade::finRetificacaoTotal: return QStringLiteral("2");
    case TCodFinalidade::finRetificacaoAditiva: return QStringLiteral("3");
    case TCodFinalidade::finDesfazimento: return QStringLiteral("5");
    }
    return {};
}

QString CodigoModeloECF(TModDocumento v)
{
    switch (v) {
    case TModDocumento::modMaqRegistradora: return QStringLiteral("2B");
    case TModDocumento::modPDV: return QStringLiteral("2C");
    case TModDocumento::modECF: return QStringLiteral("2D");
    }
    return {};
}

QString CodigoEmitente(TTipoEmitente v)
{
    switch (v) {
    case TTipoEmitente::tpeProprio: return QStringLiteral("P");
    case TTipoEmitente::tpeTerceiros: return QStringLiteral("T");
    }
    return {};
}

QString CodigoSituacao(TSitNotaFiscal v)
{
    switch (v) {
    case TSitNotaFiscal::nfNormal: return QStringLiteral("N");
    case TSitNotaFiscal::nfCancelado: return QStringLiteral("S");
    case TSitNotaFiscal::nfExtNormal: return QStringLiteral("E");
    case TSitNotaFiscal::nfExtCancelado: return QStringLiteral("X");
    }
    return {};
}

QString CodigoModalidadeFrete(TModalidadeFrete v)
{
    switch (v) {
    case TModalidadeFrete::frCIF: return QStringLiteral("1");
    case TModalidadeFrete::frFOB: return QStringLiteral("2");
    case TModalidadeFrete::frOUTRO: return QStringLiteral("0");
    }
    return {};
}

QString CodigoTipoPosse(TTipoPosse v)
{
    switch (v) {
    case TTipoPosse::tpo1: return QStringLiteral("1");
    case TTipoPosse::tpo2: return QStringLiteral("2");
    case TTipoPosse::tpo3: return QStringLiteral("3");
    }
    return {};
}

bool EstadoValido(const QString &UF)
{
    return std::any_of(kEstados.begin(), kEstados.end(), [&](const char16_t *e) { return UF == QStringView(e); });
}

bool CEPValido(const QString &CEP, const QString &UF)
{
    // An empty code passes whatever the state, so a caller that requires one has to test for it
    // separately.
    if (CEP.trimmed().isEmpty())
        return true;
    // A start that is no number is a wrong postal code, not a stop of the whole file.
    bool ok = false;
    const int prefixo = CEP.left(3).trimmed().toInt(&ok);
    if (!ok)
        return false;
    // Three characters must stand after the fifth; they are not tested for being digits. "80010"
    // stops here, while "80010000" goes on with the prefix 800, which fits PR's 800 to 879.
    if (CEP.mid(5, 3).trimmed().size() < 3)
        return false;
    return std::any_of(std::begin(kFaixasCep), std::end(kFaixasCep),
                       [&](const FaixaCep &f) { return UF == QStringView(f.uf) && prefixo >= f.de && prefixo <= f.ate; });
}

bool InscEstadualValida(const QString &InscEstadual, const QString &UF)
{
    // The word passes with whatever UF is given. An empty text does not: it reaches the masks, and
    // none of them has a length of 0.
    if (InscEstadual.trimmed() == u"ISENTO")
        return true;
    try {
        const QString digitos = shell::SoNumeros(InscEstadual.left(30));
        for (const Mascara &m : kMascaras)
            if (UF == QStringView(m.uf) && passaMascara(m, digitos))
                return true;
    } catch (...) {
        // Guarded as a whole: whatever fails inside makes the registration wrong.
    }
    return false;
}

double TextoParaValor(const QString &Texto, int Decimais)
{
    // The "0" in front lets a text without digits read as 0. Separators are dropped like other
    // signs, and the last Decimais digits become the fraction: with 2, "1234" turns into "012,34"
    // and "12,5" into "01,25".
    QString s = QStringLiteral("0");
    for (QChar c : Texto)
        if ((c >= u'0' && c <= u'9') || c == u'-')
            s += c;
    if (Decimais > 0) {
        const qsizetype inteiros = std::max<qsizetype>(0, s.size() - Decimais);
        // If nothing is left for the whole part, a "0" takes its place, and a short fraction is
        // filled from the left. An empty text with 2 decimals goes from "0" to "0,00".
        s = (inteiros ? s.left(inteiros) : QStringLiteral("0")) + u',' + s.mid(inteiros).rightJustified(Decimais, u'0');
    }
    const auto v = text::parseNumber(s);
    if (!v)
        throw shell::ErroDeConversao(QStringLiteral("'%1' is not a valid floating point value").arg(s).toStdString());
    return *v;
}

// Judged by position after filling with blanks on the left: "1" is tested as two blanks and 1,
// "U1" as a blank, U and 1. An empty series passes as three blanks; a 0 is refused in each place.
bool SerieValida(const QString &Serie)
{
    if (Serie.size() > 3)
        return false;
    const QString s = PreencheAEsquerda(Serie, u' ', 3);
    // strchr finds the terminator for a null character, and the cast to char cuts a wider
    // character down to an unrelated one, such as U+0131 to '1'. The two range tests rule out
    // both.
    auto um = [](QChar c, const char *aceitos) { return c.unicode() > 0 && c.unicode() < 128 && std::strchr(aceitos, char(c.unicode())) != nullptr; };
    return um(s[0], " BCEU") && um(s[1], " 123456789U") && um(s[2], " 123456789");
}

// Compares whole strings, so the code must come as four bare digits: "1.101" fails.
bool CFOPValido(const QString &CFOP) { return cfops().contains(CFOP); }
bool CSTValido(const QString &CST) { return csts().contains(CST); }
int quantidadeDeCfops() { return int(cfops().size()); }
int quantidadeDeCsts() { return int(csts().size()); }

}  // namespace cv::tax::sintegra
