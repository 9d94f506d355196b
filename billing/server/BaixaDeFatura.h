#pragma once
// BaixaFatura: the receipt of one instalment, from the receipt screen ("M") and from the bank
// return of collection ("A"), in the caller's transaction and through the ledger.

#include "billing/Razao.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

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

// A date as the finance methods' callers send it: a day number (days since 30/12/1899), a date,
// a date-time or a text; invalid when it is none of them.
QDateTime dataDoArgumento(const QVariant &v);
// An amount sent as a double, a currency, an integer or a text with either decimal separator.
double valorDoArgumento(const QVariant &v);

} // namespace cv::billing::server
