#pragma once
// BaixaFatura: the receipt of one instalment, from the receipt screen ("M") and from the bank
// return of collection ("A"), in the caller's transaction and through the ledger.

#include "billing/Razao.h"

#include <QDateTime>
#include <QString>

namespace cv::db { class Connection; }

namespace cv::billing::server {

struct PedidoDeBaixa {
    ChaveDaFatura chave;
    QString ordem;
    QString tipo;             // "1" partial, "2" partial settling with a discount, "3" exact, "4" above
    double valor = 0;         // amount received
    QDateTime data;           // receipt (or bank occurrence) date
    QString observacao;       // the user's remark or the bank's history text
    QString portador;         // the bearer that received
    QString cliente;
    double tarifa = 0, outrasDespesas = 0, iof = 0;
    QString origem;           // "M" screen, "A" bank return
    QString banco, ocorrencia;
    QDateTime dataDoCredito;
    QString motivos[3];
};

struct QuemRecebe {
    QString login, filial;
    QDateTime agora;          // the server's clock
};

// Refuses with ErroDoRazao (nothing written: the caller's transaction rolls back) or posts the
// receipt by its kind and writes the system history line.
void baixaFatura(db::Connection &c, const PedidoDeBaixa &p, const QuemRecebe &quem);

} // namespace cv::billing::server
