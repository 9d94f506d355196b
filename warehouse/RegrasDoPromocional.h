#pragma once
// The promotional register's rule on a supplier's branch number, shared by the screen and the
// server's Fornecedor check.

#include <QString>
#include <optional>

namespace cv::warehouse {

// A supplier (code above 0) takes the branch digits of its CNPJ "99.999.999/9999-99", the
// characters 12 to 15, as its branch number; any other party has branch 0. Empty when those
// characters are not a number (a CPF or a blank number): the branch is then left as it was.
std::optional<int> FilialDoFornecedor(const QString &cnpj, qint64 codigoDoFornecedor);

} // namespace cv::warehouse
