#pragma once
// The engine's shared routines, used by the engine and by every bank driver: the
// fixed-width field of every bank file and code, and the check digits of the bar code.
// Texts are the Windows-1252 texts of the files held in QString.
#include "collection/engine/Valores.h"

#include <QString>
#include <stdexcept>

namespace cv::collection {

// Every failure of the engine: the message is the system's own, shown as it stands.
class ErroDeCobranca : public std::runtime_error {
public:
    explicit ErroDeCobranca(const QString &mensagem)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
    const QString &mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

// A fill that is no digit or ASCII letter becomes a blank; the text is upper-cased, trimmed,
// folded to the 94 characters the banks accept (accents to their letter, the rest to a blank)
// and cut to Tamanho: from the left when right-aligned, from the right when left-aligned.
QString Formatar(const QString &Texto, int Tamanho, bool AlinharEsquerda, QChar Preenchimento);
// The same laid into the Tamanho places at Destino (none for 0 or less), with no text of its
// own: the fields of a bar code go straight into its buffer.
void FormatarEm(QChar *Destino, const QString &Texto, int Tamanho, bool AlinharEsquerda, QChar Preenchimento);

// A non-digit raises shell::ErroDeConversao naming the text and the first bad position.
QString Mod10(const QString &Numero);
// Weights 2..Base from the right. Resto: the remainder itself (0 to 10); else 11 - r, 0 above 9.
QString Mod11(const QString &Numero, int Base, bool Resto);
// As Mod11, but a remainder of 1 raises the last digit of Numero (9 becomes 0) in the
// caller's text and computes again without Resto: the caller learns the corrected digit.
QString Mod11Ajustado(QString &Numero, int Base, bool Resto);

// Texto laid into an edit mask: "0" and "#" take a character each, "\" makes the next one
// literal, a leading "!" puts the missing characters on the left. The mask's ending ";0; "
// (the only one the drivers use) says Texto holds no literals and a blank marks a gap.
QString FormatarMascara(const QString &Mascara, const QString &Texto);

// Days from 7 October 1997 to the due date (negative before it). From 22 February 2025 the
// banks' factor starts again at 1000 and runs to 9999 every 9,000 days; four digits never
// wrap to 0000, which a bank reads as a boleto without due date.
QString FatorVencimento(Data Vencimento);
qint64 fatorDeVencimento(Data Vencimento);   // the same as a number

}  // namespace cv::collection
