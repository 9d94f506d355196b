/*
 * Keeps the one registered follower of occurrences and passes each event on, doing nothing when
 * its callback is empty.
 */
#include "billoflading/server/SeguidoresDaOcorrencia.h"

namespace cv::billoflading::server {

namespace {
SeguidorDeOcorrencias &seguidor()
{
    // Built on first use, so it exists however early a module registers.
    static SeguidorDeOcorrencias s;
    return s;
}
}  // namespace

void seguirOcorrencias(SeguidorDeOcorrencias s) { seguidor() = std::move(s); }

void ocorrenciaRegistrada(db::Connection &c, const OcorrenciaNoConhecimento &o)
{
    if (seguidor().registrada)
        seguidor().registrada(c, o);
}

void ocorrenciaEstornada(db::Connection &c, const QString &filial, const QString &lancamento)
{
    if (seguidor().estornada)
        seguidor().estornada(c, filial, lancamento);
}

}  // namespace cv::billoflading::server
