/*
 * Forwards PDF requests to one process-wide routine that can be swapped at run time.
 */
#include "billing/BoletoEmPdf.h"

namespace cv::billing {

namespace {
BoletoEmPdf &registrado()
{
    // Built on first use, so registration during static initialisation works.
    static BoletoEmPdf r;
    return r;
}
} // namespace

BoletoEmPdf RegistraBoletoEmPdf(BoletoEmPdf rotina)
{
    // Taken out before the overwrite, so the caller can restore it later.
    BoletoEmPdf antes = std::move(registrado());
    registrado() = std::move(rotina);
    return antes;
}

bool temBoletoEmPdf() { return bool(registrado()); }

QString GeraBoletoEmPdf(const QString &Empresa, const QString &SerieDaFatura, const QString &Fatura, const QString &Ordem,
                        const QString &Carteira)
{
    // With no routine registered, callers get a null QString.
    return registrado() ? registrado()(Empresa, SerieDaFatura, Fatura, Ordem, Carteira) : QString();
}

} // namespace cv::billing
