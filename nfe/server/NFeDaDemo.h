#pragma once
// The demonstration's received NF-e: three NF-e 3.10 of homologation that the demo's shipper
// with a freight table issued to Campinas recipients (two the demo has, one it does not), signed
// with a certificate of that shipper under the homologation authority's root, the first two
// with the protNFe that authority's own code answered, laid into the installation's
// "XML Recebidos" for "Importação de NF-e (XML)".
#include <QDateTime>
#include <QStringList>

namespace cv::db { class Connection; }

namespace cv::nfe::server {

// The files written; none when the installation has no homologation authority laid out.
QStringList semeiaNFeDaDemo(db::Connection &c, const QDateTime &agora);

}  // namespace cv::nfe::server
