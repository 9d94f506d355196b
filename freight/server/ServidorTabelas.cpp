// The server part of the freight-table registers, readjustment and prints.

#include "appserver/DbService.h"
#include "appserver/Modules.h"

namespace {
void registraServidorTabelas(cv::appserver::Server &, cv::appserver::DbService *)
{
}
} // namespace

CV_SERVER_MODULE(freight_tabelas, registraServidorTabelas)
