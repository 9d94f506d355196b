#pragma once
// The invoice page reports "0000" and "FARC" on the band engine: one sheet per page of the
// bill memo, with the header of the issuer, the client and the invoice's values. Item names
// are the texts' own ("Emitente", "Sacado", "MemorandoDeConhecimentos", ...), for the tests.

#include "billing/printouts/DadosDaFatura.h"
#include "platform/print/Report.h"

#include <QImage>

namespace cv::shell { struct TConfig; }

namespace cv::billing {

struct FolhaDaFatura {
    bool recibo = false;         // "FARC": no tax line, no client telephone, one address line
    QString emitente;            // the issuer's name as chosen for the installation
    QImage logo;                 // null: no logo
    QStringList observacoes;
    QStringList memorando;       // this sheet's bill memo
};

// The type of the invoice's page reports.
print::FontSpec LetraDaFatura(double pontos, bool negrito = false, const QString &familia = QStringLiteral("Arial"));

// One sheet of the invoice as a report (title "Cópia de Fatura Numero " + number, or
// "Cópia de Fatura" for the receipt variant).
void MontaFolhaDaFatura(print::Report &report, const FonteDaFatura &fonte, const shell::TConfig &sessao,
                        const FolhaDaFatura &folha);

// The duplicata "9999" (or "9998" with `jlm`) of the current instalment.
void MontaDuplicata(print::Report &report, const DadosDaFatura &dados, const shell::TConfig &sessao, const QString &emitente,
                    const QImage &logo, bool jlm);
// The amount in words of the invoice's total less its discount, cut to 87 characters.
QString ExtensoDaDuplicata(const DadosDaFatura &dados);
// The bank instruction letter "0012" of the current instalment.
void MontaCartaDeInstrucao(print::Report &report, const DadosDaFatura &dados, const shell::TConfig &sessao, const QDate &hoje);

} // namespace cv::billing
