#pragma once
// Edit masks written the way the screens declare them: "pattern;saveLiterals;blank", e.g.
// "99.999.999/9999-99;1;_". Pattern characters: 0 digit, 9 optional digit, # optional digit
// or sign, L letter, l optional letter, A letter or digit, a optional letter or digit,
// C any character, c optional any, > upper case from here, < lower case, <> no case change,
// \ takes the next character literally, ! is accepted and ignored; anything else is a literal.
// A field's value keeps the literals (when saveLiterals is 1) and holds a blank for every
// place left empty, so "12.345.678/901 -  " is eleven digits typed into the CNPJ mask.

#include <QList>
#include <QString>

namespace cv::ui {

class EditMask {
public:
    enum class Kind : quint8 { Literal, Digit, DigitOrSign, Letter, LetterOrDigit, Any };
    enum class Case : quint8 { Keep, Upper, Lower };
    struct Slot {
        Kind kind = Kind::Literal;
        bool required = false;
        Case casing = Case::Keep;
        QChar literal;
    };

    EditMask() = default;
    static EditMask parse(const QString &mask);

    bool isNull() const { return m_slots.isEmpty(); }
    const QString &source() const { return m_source; }
    int length() const { return int(m_slots.size()); }
    const QList<Slot> &places() const { return m_slots; }
    bool saveLiterals() const { return m_saveLiterals; }
    QChar blank() const { return m_blank; }

    // Whether `c` may stand at place `pos` (a literal place takes only its literal).
    bool accepts(int pos, QChar c) const;
    QChar adjustCase(int pos, QChar c) const;

    // The same mask for QLineEdit::setInputMask.
    QString qtInputMask() const;

    // Lays the characters of `text` into the places in order; characters that fit no
    // place are skipped, places left over stay blank. Returns the text place by place,
    // literals included (what a field that saves literals stores).
    QString layout(const QString &text) const;
    // A stored value made the screen's way (literals in place) taken as it is; anything
    // else laid with layout().
    QString normalize(const QString &value) const;
    // The text shown: blanks as the blank character.
    QString display(const QString &value) const;
    // What the field stores for a shown text.
    QString valueFromDisplay(const QString &display) const;
    // Characters typed into the places, without literals or blanks.
    QString typedCharacters(const QString &value) const;

    bool isEmpty(const QString &value) const;      // no place filled
    bool isComplete(const QString &value) const;   // every required place filled

private:
    QString m_source;
    QList<Slot> m_slots;
    bool m_saveLiterals = true;
    QChar m_blank = QLatin1Char('_');
};

// Masks the screens use.
namespace masks {
inline const char *const Cnpj = "99.999.999/9999-99;1;_";
inline const char *const Cpf = "999.999.999-99;1;_";
inline const char *const Cep = "99999-999;1;_";
inline const char *const Placa = "LLL-9999;1;_";
inline const char *const PlacaMercosul = "LLL9L99;1;_";
inline const char *const Data = "99/99/9999;1;_";
} // namespace masks

// A CNPJ field holding eleven digits (its 15th character blank) is a CPF.
bool cnpjFieldHoldsCpf(const QString &value);
// Re-lays a CNPJ-masked value as a CPF: characters 1-2, 4, ".", 5-6, 8, ".", 9-10, 12, "-",
// 13-14 of the value, cut to 20 characters.
QString cnpjValueAsCpf(const QString &value);
// The plate mask that fits what has been typed: the Mercosul one when the fifth typed
// character is a letter, the old one otherwise.
QString plateMaskFor(const QString &typed);

} // namespace cv::ui
