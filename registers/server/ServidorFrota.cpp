// The server part of the drivers, owners, vehicles and their check lists.

#include "appserver/DbService.h"
#include "appserver/Modules.h"

namespace {
void registraServidorFrota(cv::appserver::Server &, cv::appserver::DbService *)
{
}
} // namespace

CV_SERVER_MODULE(registers_frota, registraServidorFrota)
