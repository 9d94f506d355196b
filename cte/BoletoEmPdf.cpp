/*
 * Holds one process-wide routine that writes a boleto as a PDF: it starts empty, registering swaps
 * it and hands back the previous one, and generating without one gives an empty text.
 */
#include "cte/BoletoEmPdf.h"

namespace cv::cte {

namespace {
BoletoEmPdf &boletoRegistrado()
{
    static BoletoEmPdf r;
    return r;
}
} // namespace

BoletoEmPdf RegistraBoletoEmPdf(BoletoEmPdf rotina)
{
    BoletoEmPdf antes = std::move(boletoRegistrado());
    boletoRegistrado() = std::move(rotina);
    return antes;
}

bool temBoletoEmPdf() { return bool(boletoRegistrado()); }

QString GeraBoletoEmPdf(const QString &Empresa, const QString &SerieDaFatura, const QString &Fatura, const QString &Ordem,
                        const QString &Carteira)
{
    return boletoRegistrado() ? boletoRegistrado()(Empresa, SerieDaFatura, Fatura, Ordem, Carteira) : QString();
}

} // namespace cv::cte
