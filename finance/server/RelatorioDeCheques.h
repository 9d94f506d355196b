#pragma once
// ConsultaCheques, the cheque report's one read: the report rows with their history lines and
// payable links nested, by the fifteen filters of the screen.

#include "appserver/db/Database.h"

#include <QDate>
#include <QString>

namespace cv::finance::server {

struct FiltroDoRelatorioDeCheques {
    QString filial;                 // empty: every branch
    QString conta;                  // read only with filtraConta
    qint64 chequeInicial = 0, chequeFinal = 99999999;
    bool soNaoCompensados = false;
    QDate lancamentoDe, lancamentoAte, compensacaoDe, compensacaoAte, bomParaDe, bomParaAte;   // invalid: no filter
    QString situacao;               // empty: every state
    bool naoCadastrados = false;
    bool filtraConta = false;
};

// The rules: each filter as the screen names it; a period needs both of its dates; "only not
// cleared" keeps the cheques without a compensation date; the status text compared exactly. With
// "not registered" and an account, the numbers of the asked range that lie in a cheque book of
// that account (of the branch's books when a branch is given) and have no cheque on it come as
// rows of state "NÃO CADASTRADO" without amount, dates or history; without an account there is no
// such list. Rows ordered by bank, agência, account and number, so the report's groups hold.
data::DataPacket consultaCheques(db::Connection &c, const FiltroDoRelatorioDeCheques &f);

} // namespace cv::finance::server
