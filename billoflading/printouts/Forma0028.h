#pragma once
// The sister forms 0028 and 0030: the same blocks at the columns of each form.

#include "platform/print/TextLayout.h"

namespace cv::billoflading::printouts::forma0028 {

namespace lay = cv::print::layout;

struct Colunas {
    int cabecalho;          // "TRANSPORTE", branch city and date
    int conhecimento;
    int cabeca;             // the first three notes on line 20
    int coleta;             // pickup city and user
    int fantasia;           // payer's trade name, freight type, delivery city
    int volumes;
    int especie;
    int peso;
    int pesoCubado;
    int natureza;
    int fretes;
};
// Header, sender, consignee, redispatch carrier or outside payer, observations, the head of the
// notes, pickup city, user and the payer's trade name.
QList<lay::LayoutItem> blocos(const Colunas &c);
// Delivery city, cargo and the amounts.
QList<lay::LayoutItem> cargaEFretes(const Colunas &c);
// The first three notes, or those after them, each trimmed, cut to 7 and followed by "-".
lay::Text cabecaDasNotas();
lay::Text caudaDasNotas();

} // namespace cv::billoflading::printouts::forma0028
