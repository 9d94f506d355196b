#pragma once
// The notary notice of an unpaid instalment: one page drawn by lines and columns (a column
// is 1 mm, a line 4 mm) in Courier New 10.

#include "platform/print/PageModel.h"

#include <QDate>
#include <QString>

namespace cv::billing {

struct DadosDoAviso {
    QString cidadeDaFilial;
    QDate hoje;                  // the server's date
    QString razaoSocial, tipoDeEndereco, endereco, numero, bairro, cidade, uf, cep;
    QString fatura;
    QDate vencimento;
    double valorDaDuplicata = 0;
    QString portador;            // the bearer's description
    QString empresa, site, fone; // the session's company and branch
};

inline constexpr auto TituloDoAviso = "Envio de Aviso de Cartório";

print::PageDocument AvisoDeCartorio(const DadosDoAviso &d);

} // namespace cv::billing
