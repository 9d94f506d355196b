/*
 * Turns a mask string into a list of places and moves text between three shapes: the stored value,
 * the text shown on screen and the bare typed characters. parse() builds the places and the other
 * methods read them. Stored values pass through normalize(), whose result has one character per
 * place, so callers may index it by position. In a value a space means an empty place; on screen
 * the mask's blank character stands for it. The free functions at the end deal with CNPJ, CPF and
 * plate text.
 */
#include "platform/ui/EditMask.h"

namespace cv::ui {

EditMask EditMask::parse(const QString &mask)
{
    EditMask m;
    m.m_source = mask;
    QString pattern = mask;
    // Trailing ";saveLiterals;blank" or ";saveLiterals", read from the right so that an
    // escaped ';' inside the pattern stays a literal.
    const QStringList parts = mask.split(QLatin1Char(';'));
    // The blank is read when the last part is one character and the part before it one digit:
    // "99999-999;1;_" gives pattern "99999-999", literals saved and '_' as the blank. Any earlier
    // ';' goes back into the pattern through join().
    if (parts.size() >= 3 && parts.at(parts.size() - 1).size() == 1 && parts.at(parts.size() - 2).size() == 1
        && parts.at(parts.size() - 2).at(0).isDigit()) {
        m.m_saveLiterals = parts.at(parts.size() - 2) != QLatin1String("0");
        m.m_blank = parts.last().at(0);
        pattern = parts.mid(0, parts.size() - 2).join(QLatin1Char(';'));
    } else if (parts.size() >= 2 && parts.last().size() == 1 && parts.last().at(0).isDigit()) {
        m.m_saveLiterals = parts.last() != QLatin1String("0");
        pattern = parts.mid(0, parts.size() - 1).join(QLatin1Char(';'));
    }

    Case casing = Case::Keep;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        Slot s;
        s.casing = casing;
        switch (c.unicode()) {
        // Here `continue` moves on to the next pattern character and so skips the append after the
        // switch: marks take up no place.
        case '!':
            continue;
        case '>':
            casing = Case::Upper;
            continue;
        case '<':
            // "<>" has to be tested before a lone '<', or its '>' would be read next as the start
            // of upper case.
            if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char('>')) {
                ++i;
                casing = Case::Keep;
            } else {
                casing = Case::Lower;
            }
            continue;
        case '\\':
            // The escaped character is appended as a literal, so \0 is a fixed zero and not a
            // digit place. A backslash that ends the pattern adds nothing.
            if (i + 1 < pattern.size()) {
                s.literal = pattern.at(++i);
                m.m_slots.append(s);
            }
            continue;
        case '0': s.kind = Kind::Digit; s.required = true; break;
        case '9': s.kind = Kind::Digit; break;
        case '#': s.kind = Kind::DigitOrSign; break;
        case 'L': s.kind = Kind::Letter; s.required = true; break;
        case 'l': s.kind = Kind::Letter; break;
        case 'A': s.kind = Kind::LetterOrDigit; s.required = true; break;
        case 'a': s.kind = Kind::LetterOrDigit; break;
        case 'C': s.kind = Kind::Any; s.required = true; break;
        case 'c': s.kind = Kind::Any; break;
        default: s.literal = c; break;
        }
        m.m_slots.append(s);
    }
    return m;
}

bool EditMask::accepts(int pos, QChar c) const
{
    if (pos < 0 || pos >= m_slots.size())
        return false;
    const Slot &s = m_slots.at(pos);
    switch (s.kind) {
    case Kind::Literal: return c == s.literal;
    case Kind::Digit: return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    case Kind::DigitOrSign:
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+') || c == QLatin1Char('-');
    case Kind::Letter: return c.isLetter();
    case Kind::LetterOrDigit: return c.isLetterOrNumber();
    // A space marks an empty place and m_blank is how it is shown, so neither can count as typed
    // text.
    case Kind::Any: return !c.isSpace() && c != m_blank;
    }
    return false;
}

QChar EditMask::adjustCase(int pos, QChar c) const
{
    if (pos < 0 || pos >= m_slots.size())
        return c;
    switch (m_slots.at(pos).casing) {
    case Case::Upper: return c.toUpper();
    case Case::Lower: return c.toLower();
    case Case::Keep: break;
    }
    return c;
}

QString EditMask::qtInputMask() const
{
    QString out;
    Case casing = Case::Keep;
    for (const Slot &s : m_slots) {
        // A case mark is written just where the case changes, and literals never cause one:
        // ">LLL-9999" becomes ">AAA-0000;_".
        if (s.kind != Kind::Literal && s.casing != casing) {
            out += s.casing == Case::Upper ? QLatin1String(">") : s.casing == Case::Lower ? QLatin1String("<")
                                                                                          : QLatin1String("!");
            casing = s.casing;
        }
        switch (s.kind) {
        case Kind::Literal: {
            // These characters mean something in a Qt input mask, so a literal among them needs a
            // backslash.
            static const QString special = QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{};");
            if (special.contains(s.literal))
                out += QLatin1Char('\\');
            out += s.literal;
            break;
        }
        // Qt reads these two the other way round from the screens' masks: there 9 is the required
        // digit and 0 the optional one.
        case Kind::Digit: out += s.required ? QLatin1Char('9') : QLatin1Char('0'); break;
        case Kind::DigitOrSign: out += QLatin1Char('#'); break;
        case Kind::Letter: out += s.required ? QLatin1Char('A') : QLatin1Char('a'); break;
        case Kind::LetterOrDigit: out += s.required ? QLatin1Char('N') : QLatin1Char('n'); break;
        case Kind::Any: out += s.required ? QLatin1Char('X') : QLatin1Char('x'); break;
        }
    }
    out += QLatin1Char(';');
    out += m_blank;
    return out;
}

QString EditMask::layout(const QString &text) const
{
    QString out;
    out.reserve(m_slots.size());
    int in = 0;
    for (int pos = 0; pos < m_slots.size(); ++pos) {
        const Slot &s = m_slots.at(pos);
        if (s.kind == Kind::Literal) {
            out += s.literal;
            // The literal may be present in the text or not: "12345678" and "12345-678" both come
            // out as "12345-678" in the mask "99999-999".
            if (in < text.size() && text.at(in) == s.literal)
                ++in;
            continue;
        }
        // A character that does not fit the current place is dropped and not kept for a later one.
        // Once the text runs out, the places left get spaces.
        while (in < text.size() && !accepts(pos, text.at(in)))
            ++in;
        if (in < text.size())
            out += adjustCase(pos, text.at(in++));
        else
            out += QLatin1Char(' ');
    }
    return out;
}

QString EditMask::normalize(const QString &value) const
{
    // The check matters because layout() skips spaces and would close the gaps: "1 345-678" is
    // kept as it is here, while layout() would make it "13456-78 ".
    if (value.size() == m_slots.size()) {
        bool laidOut = true;
        for (int pos = 0; pos < m_slots.size() && laidOut; ++pos) {
            const QChar c = value.at(pos);
            laidOut = m_slots.at(pos).kind == Kind::Literal ? c == m_slots.at(pos).literal
                                                            : (c == QLatin1Char(' ') || accepts(pos, c));
        }
        if (laidOut)
            return value;
    }
    return layout(value);
}

QString EditMask::display(const QString &value) const
{
    QString v = normalize(value);
    for (int pos = 0; pos < m_slots.size(); ++pos)
        if (m_slots.at(pos).kind != Kind::Literal && v.at(pos) == QLatin1Char(' '))
            v[pos] = m_blank;
    return v;
}

QString EditMask::valueFromDisplay(const QString &display) const
{
    QString v;
    v.reserve(m_slots.size());
    for (int pos = 0; pos < m_slots.size(); ++pos) {
        const Slot &s = m_slots.at(pos);
        // Characters are matched by position, not shifted as in layout(), and a shown text shorter
        // than the mask counts as blank past its end.
        const QChar c = pos < display.size() ? display.at(pos) : QChar(QLatin1Char(' '));
        if (s.kind == Kind::Literal) {
            if (m_saveLiterals)
                v += s.literal;
            continue;
        }
        v += (c == m_blank || !accepts(pos, c)) ? QChar(QLatin1Char(' ')) : adjustCase(pos, c);
    }
    return v;
}

QString EditMask::typedCharacters(const QString &value) const
{
    const QString v = normalize(value);
    QString out;
    for (int pos = 0; pos < m_slots.size(); ++pos)
        if (m_slots.at(pos).kind != Kind::Literal && v.at(pos) != QLatin1Char(' '))
            out += v.at(pos);
    return out;
}

bool EditMask::isEmpty(const QString &value) const
{
    return typedCharacters(value).isEmpty();
}

bool EditMask::isComplete(const QString &value) const
{
    // Optional places do not count, so a mask made only of them, such as "99999-999", is complete
    // even when empty.
    const QString v = normalize(value);
    for (int pos = 0; pos < m_slots.size(); ++pos)
        if (m_slots.at(pos).required && v.at(pos) == QLatin1Char(' '))
            return false;
    return true;
}

bool cnpjFieldHoldsCpf(const QString &value)
{
    // Index 14 is the twelfth digit place of the CNPJ mask, the first one that eleven digits leave
    // empty.
    return value.size() >= 15 && value.at(14) == QLatin1Char(' ');
}

QString cnpjValueAsCpf(const QString &value)
{
    // The padding keeps the single-character reads, up to index 11, in range for a short value.
    // "12.345.678/901 -  " becomes "123.456.789-01".
    const QString v = value.leftJustified(14, QLatin1Char(' '));
    const QString cpf = v.mid(0, 2) + v.at(3) + QLatin1Char('.') + v.mid(4, 2) + v.at(7) + QLatin1Char('.')
                        + v.mid(8, 2) + v.at(11) + QLatin1Char('-') + v.mid(12, 2);
    return cpf.left(20);
}

QString plateMaskFor(const QString &typed)
{
    // Separators are dropped before counting: "ABC-1234" has '2' as its fifth character and gets
    // the old mask, "ABC1D23" has 'D' and gets the Mercosul one.
    QString chars;
    for (QChar c : typed)
        if (c.isLetterOrNumber())
            chars += c;
    if (chars.size() >= 5 && chars.at(4).isLetter())
        return QString::fromLatin1(masks::PlacaMercosul);
    return QString::fromLatin1(masks::Placa);
}

} // namespace cv::ui
