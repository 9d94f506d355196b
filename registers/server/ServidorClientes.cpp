// The server part of the clients, special clients, regions, logins, sectors and routing groups.

#include "appserver/DbService.h"
#include "appserver/Modules.h"

namespace {
void registraServidorClientes(cv::appserver::Server &, cv::appserver::DbService *)
{
}
} // namespace

CV_SERVER_MODULE(registers_clientes, registraServidorClientes)
