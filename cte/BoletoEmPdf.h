#pragma once
// The boleto of one duplicata as a PDF file, for the invoice e-mail sends of billing and of the
// CT-e XML manager. Collection's boleto print registers the routine at start; until it does, the
// sends offer the invoice only. It lies here, below billing, as the lowest room both sends use.

#include <QString>
#include <functional>

namespace cv::cte {

// (Empresa, SerieDaFatura, Fatura, Ordem, Carteira of the bearer) -> the path of the PDF written
// in the installation's "CópiaDeFatura" folder, or an empty text when nothing was written.
using BoletoEmPdf = std::function<QString(const QString &Empresa, const QString &SerieDaFatura, const QString &Fatura,
                                          const QString &Ordem, const QString &Carteira)>;

// Replaces the routine (an empty one removes it) and answers the one it replaced.
BoletoEmPdf RegistraBoletoEmPdf(BoletoEmPdf rotina);
bool temBoletoEmPdf();
// The registered routine's answer; empty without one.
QString GeraBoletoEmPdf(const QString &Empresa, const QString &SerieDaFatura, const QString &Fatura, const QString &Ordem,
                        const QString &Carteira);

} // namespace cv::cte
