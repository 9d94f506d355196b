#pragma once
// The dot-matrix list of the autonomous drivers' pay table (Epson, 12 cpi, 66 lines of 96
// columns, preview, spooler): title, the server's date and time and the page number, the
// branch of the page's first row, and rows on lines 9 to 60, a new page with the header after that.
// The trips' pay-table register prints it; it lies here, below the contracts, whose table it is.
#include <QDateTime>
#include <QList>
#include <QString>

namespace cv::manifests {

struct LinhaDaTabelaDePagamento {
    QString filial, codigo, descricao;
    double diaria = 0, ajudantes = 0, entrega = 0, coleta = 0, kilo = 0, minimo = 0;
};

// False when the set-up dialog was cancelled (nothing printed) or the output failed.
bool imprimeTabelaDePagamento(const QList<LinhaDaTabelaDePagamento> &linhas, const QDateTime &agoraNoServidor);

} // namespace cv::manifests
