/*
 * Sets up the shared movement frame as the reversal screen by passing its kind, captions and help
 * topic; searching and saving are inherited.
 */
#include "pickups/ColetaEstornar.h"

namespace cv::pickups {

TForm_ColetaEstornar::TForm_ColetaEstornar(remote::ConnectionBroker *coleta, QWidget *parent)
    : QuadroDeMovimentoDeColeta(MovimentoDeColeta::Estorno, "Form_ColetaEstornar",
                                QStringLiteral("Estorno de Baixa e Cancelamento de Coleta"), QStringLiteral("&Estornar F6"),
                                QStringLiteral("CancelarOrdemDeColeta"), coleta, parent)
{
}

} // namespace cv::pickups
