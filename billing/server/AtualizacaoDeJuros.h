#pragma once
// AtualizaJurosDaDuplicata: a late instalment moved to a new due date with the interest owed up
// to it posted on its balance, from the interest screen of the maintenance screen.

#include "billing/RegrasDoRecebimento.h"
#include "billing/server/BaixaDeFatura.h"

namespace cv::billing::server {

struct PedidoDeJuros {
    ChaveDaFatura chave;
    QString ordem;
    QDateTime ate;            // the new due date ("Calcular Até")
    double despesas = 0;      // the expenses typed; a negative one counts as 0
};

// Refuses with ErroDoRazao (nothing written) or posts the interest and moves the due date;
// returns the figures the server worked out.
juros::CalculoDosJuros atualizaJurosDaDuplicata(db::Connection &c, const PedidoDeJuros &p, const QuemRecebe &quem);

} // namespace cv::billing::server
