#pragma once
// Small pieces the bloqueto and boleto screens both build with.
#include "shell/Formatacao.h"

#include <QLineEdit>
#include <QObject>
#include <QString>

namespace cv::collection::screens::apoio {

template <class W>
W *nomeado(W *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

// An invoice number to eight digits; what the user typed stays when it is no number.
inline QString zeros8(const QString &s)
{
    try {
        return shell::IncrementaComZeros(s.trimmed(), 0, 8);
    } catch (const shell::ErroDeConversao &) {
        return s;   // errors leaving the invoice edits are ignored
    }
}

// The invoice range of a selection: leaving the first invoice (or the company) pads it and
// copies it to the last; leaving the last pads it.
inline void ligaFaixaDeFaturas(QObject *dono, QLineEdit *empresa, QLineEdit *inicial, QLineEdit *final)
{
    const auto inicialNaFinal = [inicial, final] {
        inicial->setText(zeros8(inicial->text()));
        final->setText(inicial->text());
    };
    QObject::connect(inicial, &QLineEdit::editingFinished, dono, inicialNaFinal);
    QObject::connect(empresa, &QLineEdit::editingFinished, dono, inicialNaFinal);
    QObject::connect(final, &QLineEdit::editingFinished, dono, [final] { final->setText(zeros8(final->text())); });
}

} // namespace cv::collection::screens::apoio
