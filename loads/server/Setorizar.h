#pragma once
// Setorizar of the general data server: the sector key of a delivery address, for the invoice
// entry, the bills generated from files and the re-zoning screens. Any logged-in user.

#include <QString>

namespace cv::db { class Connection; }

namespace cv::loads::server {

struct EnderecoParaSetorizar {
    QString filial;          // branch the address is zoned for
    QString cidade;          // CodigoDaCidade of the delivery
    QString cnpjDestinatario;
    QString cep;             // 8 digits; a hyphen is ignored
    QString setorDoCliente;  // the shipper's code of the recipient's sector, or empty
};

// The order tried, first found wins:
//   1. the shipper's sector code: a sector of the delivery city with that CodigoDoSetor;
//   2. the postal-code ranges: the Geomapas sectors ("GEO") first when the branch zones by the
//      map (RoteirizarPeloGeomapas "SIM"), then the postal-service sectors ("BAI"); a postal
//      code in several ranges takes the lowest key;
//   3. the sector "SETOR NAO DEFINIDO".
// Only sectors owned by the branch or by no branch count. Empty when not even the undefined
// sector exists. The recipient is not used yet: fixed sectors of recipients are not kept here.
QString setorizar(db::Connection &c, const EnderecoParaSetorizar &e);

} // namespace cv::loads::server
