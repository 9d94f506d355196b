#pragma once
// The received duplicatas reports: the duplicatas settled by a non-reversed credit processed in a
// period, each with the sums of its invoice's non-reversed entries (discounts "002", "006",
// "008"; additions "003", "004"; receipts "005", "007"), by invoice or grouped by bearer and
// client, drawn by lines of 4 mm at size 7.

#include "billing/relatorios/DuplicatasAbertas.h"

namespace cv::billing::relatorios {

struct CriteriosDasRecebidas {
    QDate inicio, fim;
    QString cnpj;        // by invoice: empty for all clients
    QString portador;    // by bearer: empty for all bearers
};

Selecao selecaoDasRecebidas(const CriteriosDasRecebidas &c);
Selecao selecaoDasRecebidasPorPortador(const CriteriosDasRecebidas &c);

// "P/A" for a settlement before the due date, else the whole days after it.
QString diasDeAtraso(const QDate &vencimento, const QDate &liquidacao);

print::PageDocument relatorioDasRecebidas(const data::DataPacket &linhas, const CriteriosDasRecebidas &c, const QDate &dataDoServidor,
                                          const QString &razaoSocial);
print::PageDocument relatorioDasRecebidasPorPortador(const data::DataPacket &linhas, const CriteriosDasRecebidas &c,
                                                     const QDate &dataDoServidor, const QString &razaoSocial);

} // namespace cv::billing::relatorios
