/*
 * Hands the cancellation kind, names and captions to the shared frame's constructor; this class
 * adds no state or behaviour of its own.
 */
#include "pickups/ColetaCancelar.h"

namespace cv::pickups {

TForm_ColetaCancelar::TForm_ColetaCancelar(remote::ConnectionBroker *coleta, QWidget *parent)
    : QuadroDeMovimentoDeColeta(MovimentoDeColeta::Cancelamento, "Form_ColetaCancelar", QStringLiteral("Cancelar Ordem de Coleta"),
                                QStringLiteral("&Cancelar F6"), QStringLiteral("CancelarOrdemDeColeta"), coleta, parent)
{
}

} // namespace cv::pickups
