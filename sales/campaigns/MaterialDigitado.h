#pragma once
// The material code a campaign screen's field takes: six digits, read for the session's branch.

#include "platform/data/DataPacket.h"

#include <optional>

class QLineEdit;

namespace cv::remote { class ConnectionBroker; }

namespace cv::sales {

// The row `sql` reads (parameters Filial and CodigoDoProduto) for the code typed in `campo`,
// which shows it padded; nothing once the refusal was said ("Utilize apenas números para este
// Campo!", the server's error, "Produto não Cadastrado!") with the focus back in the field. An
// empty field is no material and says nothing.
std::optional<data::Row> materialDigitado(QLineEdit *campo, remote::ConnectionBroker *comercial, const char *sql);

} // namespace cv::sales
