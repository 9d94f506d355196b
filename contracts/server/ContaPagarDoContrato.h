#pragma once
// The payable of a printed freight contract and the cancellation of a contract with its payable:
// the server methods GeraContaPagarContratoFrete and CancelaContratoDeFrete, each one
// transaction. The client's copy of the contract is never trusted: the contract is read again
// under its row lock.

#include "appserver/db/Providers.h"

#include <QDateTime>
#include <QString>

namespace cv::contracts::server {

inline constexpr auto TipoDeContaDoContrato = "CONTRATO DE FRETE";
inline constexpr int DiasParaPagarOContrato = 30;

struct PedidoDeContaPagar {
    QString filial;            // the contract's key
    QString controle;
    QString filialLancamento;  // the branch that enters the payable: the session's
    bool exigeDestino = true;  // the six-argument form refuses a contract without destination branch
};

// Writes the payable of a contract "AGUARDANDO IMPRESSAO" through the payables writer finance fills in
// (appserver::geraContaPagarDoSistema), for a contract with entries and a balance not below
// zero (a zero balance gives a payable of 0.00 with its one open instalment), then marks the
// contract "DOCUMENTO IMPRESSO" pointing at it. False, with nothing written, otherwise.
bool geraContaPagarDoContrato(db::Connection &c, const PedidoDeContaPagar &pedido, const QDateTime &agora);

// Cancels a contract and the instalments of its payable. False, with nothing written, when the
// contract does not exist, is already cancelled or has an instalment "LIQUIDADA".
bool cancelaContratoDeFrete(db::Connection &c, const QString &filial, const QString &controle);

} // namespace cv::contracts::server
