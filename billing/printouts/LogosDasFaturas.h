#pragma once
// Installation data of the invoice page reports: which logo picture each form prints for an
// installation, and the legal names some installations print in place of the session's.

#include <QString>

namespace cv::shell { struct TConfig; }

namespace cv::billing {

enum class FormularioDaFatura { Fatura0000, FaturaRecibo, Duplicata9999, Duplicata9998 };

struct EscolhaDoLogo {
    QString imagem;                  // the picture's short name ("QRImage_" + it); empty: no logo
    bool dependeDaFatura = false;    // chosen again at every print
};

// By trimmed installation name, the invoice's company and the session's branch.
EscolhaDoLogo LogoDaFatura(FormularioDaFatura formulario, const QString &instalacao, const QString &empresa,
                           const QString &filialDaSessao);

// The issuer's name: the session's legal name, or the installation's fixed one of
// "RazoesSociaisDasFaturas.ini" in the installation folder (section by installation name with
// "_" for blanks,
// keys "Filial<code>", "Serie<characters 2 and 3>", "Empresa<code>"); an empty or missing
// entry keeps the session's.
QString NomeDoEmitente(FormularioDaFatura formulario, const shell::TConfig &sessao, const QString &empresa,
                       const QString &serieDaFatura);

} // namespace cv::billing
