#pragma once
// The server methods of the bills made from warehouse entry invoices.

namespace cv::appserver { class Server; }
namespace cv::db { class Connection; }

namespace cv::loads::orders::entrada {

void registraGerarConhecimento(appserver::Server &server);

// Two unbilled entry invoices of the demo depositor to one store, without cubage yet.
void semeiaNotasDeEntradaDaDemo(db::Connection &c, const class QDate &hoje);

} // namespace cv::loads::orders::entrada
