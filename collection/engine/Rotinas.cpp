/*
 * Lays texts into fixed-width fields and computes check digits, masked texts and due-date factors.
 * Formatar and FormatarEm first try formatarAsciiEm, which does the field in one pass and declines
 * a text with any non-ASCII character; the slower path then upper-cases, trims, folds, cuts and
 * fills. Both paths treat ASCII characters alike, so a change to one rule belongs in both. The
 * check digit routines pass their text through exigeDigitos before any arithmetic.
 */
#include "collection/engine/Rotinas.h"

#include "platform/text/Windows1252.h"
#include "shell/DigitoVerificador.h"
#include "shell/Formatacao.h"

#include <algorithm>

namespace cv::collection {

namespace {

bool ehDigito(QChar c) { return c >= u'0' && c <= u'9'; }
bool ehLetraAscii(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// Upper case by the code page's own pairs (à to À, š to Š, ÿ to Ÿ); a capital outside the
// code page (µ) leaves the letter as it was, as the code page cannot hold it.
QString maiusculas1252(const QString &texto)
{
    QString r = texto;
    for (QChar &c : r) {
        const char16_t u = c.unicode();
        // Latin-1 by rule (the letters of the names and cities); the rest asks Qt.
        if (u < 0x80) {
            if (u >= u'a' && u <= u'z')
                c = QChar(char16_t(u - 32));
            continue;
        }
        // These letters sit 0x20 above their capitals. 0xF7 is the division sign and has no case;
        // ÿ (0xFF) is left to Qt because its capital lies outside Latin-1.
        if (u >= 0xE0 && u <= 0xFE && u != 0xF7) {
            c = QChar(char16_t(u - 0x20));
            continue;
        }
        const QChar m = c.toUpper();
        if (m != c && text::fitsWindows1252(QStringView(&m, 1)))
            c = m;
    }
    return r;
}

// Knows accented capitals only, so maiusculas1252 must run first: a small é arriving here would
// become a blank. "?" and accented letters outside the listed ranges become blanks too.
QChar dobrado(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 32 && u <= 126 && u != u'?')
        return c;
    if (u >= 0xC0 && u <= 0xC4) return u'A';
    if (u == 0xC7) return u'C';
    if (u >= 0xC8 && u <= 0xCB) return u'E';
    if (u >= 0xCC && u <= 0xCF) return u'I';
    if (u == 0xD1) return u'N';
    if (u >= 0xD2 && u <= 0xD6) return u'O';
    if (u >= 0xD9 && u <= 0xDC) return u'U';
    return u' ';
}

// An empty text passes, since there is no character to refuse; Mod11 then gives "0" for it.
// Positions in the message count from 1.
void exigeDigitos(const QString &numero)
{
    for (qsizetype i = 0; i < numero.size(); ++i)
        if (!ehDigito(numero[i]))
            throw shell::ErroDeConversao(
                QStringLiteral("'%1' não é um valor inteiro válido (posição %2)").arg(numero).arg(i + 1).toStdString());
}

// Formatar for a text of ASCII only, in one pass: every bank file's hot path.
bool formatarAsciiEm(QChar *o, QStringView Texto, qsizetype tamanho, bool AlinharEsquerda, QChar Preenchimento)
{
    const QChar *p = Texto.data();
    qsizetype b = 0, e = Texto.size();
    // The whole text is checked before the first write, so a refusal leaves the destination
    // untouched for the slower path.
    for (qsizetype i = 0; i < e; ++i)
        if (p[i].unicode() >= 128)
            return false;
    while (b < e && p[b].unicode() <= 32)
        ++b;
    while (e > b && p[e - 1].unicode() <= 32)
        --e;
    // The cut comes after the trim, so outer blanks never push real characters out of the field.
    if (e - b > tamanho) {
        if (AlinharEsquerda)
            e = b + tamanho;
        else
            b = e - tamanho;
    }
    // "  ab12  " in 6 places, right-aligned with "0": four characters remain, the gap is two, and
    // the field is "00AB12".
    const qsizetype n = e - b, lacuna = tamanho - n;
    // a digit, an ASCII letter or a blank (preenchimentoAceito): upper case by the ASCII rule
    const char16_t p16 = Preenchimento.unicode();
    // The slower path upper-cases its finished field, fill included, so the fill is raised here to
    // match.
    const QChar fill(p16 >= u'a' && p16 <= u'z' ? char16_t(p16 - 32) : p16);
    if (!AlinharEsquerda)
        for (qsizetype i = 0; i < lacuna; ++i)
            *o++ = fill;
    for (qsizetype i = b; i < e; ++i) {
        char16_t u = p[i].unicode();
        if (u >= u'a' && u <= u'z')
            u = char16_t(u - 32);
        else if (u < 32 || u == u'?' || u == 127)
            u = u' ';
        *o++ = QChar(u);
    }
    if (AlinharEsquerda)
        for (qsizetype i = 0; i < lacuna; ++i)
            *o++ = fill;
    return true;
}

QChar preenchimentoAceito(QChar Preenchimento)
{
    return ehDigito(Preenchimento) || ehLetraAscii(Preenchimento) ? Preenchimento : QChar(u' ');
}

}  // namespace

QString Formatar(const QString &Texto, int Tamanho, bool AlinharEsquerda, QChar Preenchimento)
{
    Preenchimento = preenchimentoAceito(Preenchimento);
    const qsizetype tamanho = Tamanho > 0 ? Tamanho : 0;
    // Leaving the places unset is fine here: the fast pass writes each of them, or r is replaced
    // whole below.
    QString r(tamanho, Qt::Uninitialized);
    if (formatarAsciiEm(r.data(), Texto, tamanho, AlinharEsquerda, Preenchimento))
        return r;
    // Trimmed before the fold, so a character that folds to a blank keeps its place: "1º" in 4
    // places, right-aligned with "0", is "001 ".
    QString t = shell::Trim(maiusculas1252(Texto));
    for (QChar &c : t)
        c = dobrado(c);
    const qsizetype n = t.size();
    const qsizetype p = tamanho > n ? tamanho - n : 0;
    r = AlinharEsquerda ? t.left(tamanho) + QString(p, Preenchimento) : QString(p, Preenchimento) + t.right(tamanho);
    return r.toUpper();   // only ASCII is left
}

void FormatarEm(QChar *Destino, const QString &Texto, int Tamanho, bool AlinharEsquerda, QChar Preenchimento)
{
    const qsizetype tamanho = Tamanho > 0 ? Tamanho : 0;
    // Destino needs room for tamanho characters. Both this pass and the copy below write exactly
    // that many, with no terminator.
    if (formatarAsciiEm(Destino, Texto, tamanho, AlinharEsquerda, preenchimentoAceito(Preenchimento)))
        return;
    const QString r = Formatar(Texto, Tamanho, AlinharEsquerda, Preenchimento);
    std::copy(r.cbegin(), r.cend(), Destino);
}

QString Mod10(const QString &Numero)
{
    exigeDigitos(Numero);
    return shell::DigitoModulo10(Numero);
}

QString Mod11(const QString &Numero, int Base, bool Resto)
{
    // Not the shell's DigitoModulo11: a remainder of 1 gives 0 here and leaves the text alone.
    exigeDigitos(Numero);
    // "1234" with Base 9 sums 4*2 + 3*3 + 2*4 + 1*5 = 30, remainder 8: "8" with Resto, "3"
    // without.
    int soma = 0, peso = 2;
    for (qsizetype i = Numero.size() - 1; i >= 0; --i) {
        soma += (Numero[i].unicode() - u'0') * peso;
        peso = peso >= Base ? 2 : peso + 1;
    }
    const int r = soma % 11;
    if (Resto)
        return QString::number(r);
    const int d = 11 - r;
    // Remainders 0 and 1 give 11 and 10, which do not fit one digit and become 0.
    return QString::number(d > 9 ? 0 : d);
}

QString Mod11Ajustado(QString &Numero, int Base, bool Resto)
{
    // Checked first, so a text with a bad character raises before the shell's routine can alter
    // it.
    exigeDigitos(Numero);
    // The shell's routine is this one: the bump of the last digit, kept in the caller's text.
    return shell::DigitoModulo11(Numero, Base, Resto);
}

QString FormatarMascara(const QString &Mascara, const QString &Texto)
{
    QString mascara = Mascara;
    QChar lacuna = u' ';
    // ";0; ": the text carries no literals; the last field names the gap character.
    const qsizetype campo = [&] {
        for (qsizetype i = 0; i < mascara.size(); ++i) {
            // Steps over the escaped character, so "\;" does not end the mask.
            if (mascara[i] == u'\\') { ++i; continue; }
            if (mascara[i] == u';') return i;
        }
        return qsizetype(-1);
    }();
    if (campo >= 0) {
        const QStringList partes = mascara.mid(campo + 1).split(u';');
        // Only the second field is used, and only its first character; the "0" before it is not
        // read.
        if (partes.size() >= 2 && !partes[1].isEmpty())
            lacuna = partes[1][0];
        mascara = mascara.left(campo);
    }
    bool aEsquerda = false;
    if (mascara.startsWith(u'!')) {
        aEsquerda = true;
        mascara.remove(0, 1);
    }
    struct Posicao { bool literal; QChar c; };
    QList<Posicao> posicoes;
    for (qsizetype i = 0; i < mascara.size(); ++i) {
        const QChar c = mascara[i];
        // A backslash at the very end has nothing to escape and falls through to be kept as a
        // literal.
        if (c == u'\\' && i + 1 < mascara.size())
            posicoes.append({true, mascara[++i]});
        else if (c == u'0' || c == u'#')
            posicoes.append({false, c});
        else
            posicoes.append({true, c});
    }
    qsizetype vagas = 0;
    for (const Posicao &p : posicoes)
        vagas += p.literal ? 0 : 1;
    // Characters beyond the number of places are dropped from the right.
    const QString texto = Texto.left(vagas);
    const qsizetype faltam = vagas - texto.size();
    QString r;
    qsizetype vaga = 0, k = 0;
    for (const Posicao &p : posicoes) {
        if (p.literal) {
            r += p.c;
            continue;
        }
        // "12" in "000-0" gives "12 - ", and in "!000-0" gives "  1-2". k moves only on a filled
        // place, so it stays within texto.
        const bool vazia = aEsquerda ? vaga < faltam : vaga >= texto.size();
        r += vazia ? lacuna : texto[k++];
        ++vaga;
    }
    return r;
}

qint64 fatorDeVencimento(Data Vencimento)
{
    static const qint64 base = Data::de(QDate(1997, 10, 7)).dia();
    const qint64 dias = Vencimento.dia() - base;
    // Day 9999 gives 9999, day 10000 gives 1000, day 18999 gives 9999 and day 19000 gives 1000
    // again. Days before the base stay negative.
    return dias < 10000 ? dias : (dias - 10000) % 9000 + 1000;
}

QString FatorVencimento(Data Vencimento)
{
    return QString::number(fatorDeVencimento(Vencimento));
}

}  // namespace cv::collection
