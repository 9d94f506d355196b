// The server part of the quotations, informed freight and freight recalculation.

#include "appserver/DbService.h"
#include "appserver/Modules.h"

namespace {
void registraServidorCotacao(cv::appserver::Server &, cv::appserver::DbService *)
{
}
} // namespace

CV_SERVER_MODULE(freight_cotacao, registraServidorCotacao)
