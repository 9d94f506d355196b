#pragma once
// The value bands of the IcmsCabrunel register: a freight inside a band is declared at the
// band's value by the accounting file and the ICMS report of that installation.
#include <QList>

#include <optional>

namespace cv::exports {

struct FaixaDeValor {
    double de = 0, ate = 0, valor = 0;
};

// The value of the last band (in the register's order) that holds `valor`, bounds included and
// compared at four decimals, rounded to centavos; none when no band holds it.
std::optional<double> valorDaFaixa(const QList<FaixaDeValor> &faixas, double valor);

}  // namespace cv::exports
