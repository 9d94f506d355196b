// The server part of the forms and series, served cities, regions and deadlines, sectors, holidays and catalogues.

#include "appserver/DbService.h"
#include "appserver/Modules.h"

namespace {
void registraServidorFiliais(cv::appserver::Server &, cv::appserver::DbService *)
{
}
} // namespace

CV_SERVER_MODULE(registers_filiais, registraServidorFiliais)
