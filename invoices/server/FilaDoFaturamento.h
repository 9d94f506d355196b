#pragma once
// The one way the server puts an issued bill into the billing queue (ConhecimentoAFaturar,
// block "001"): the entry queues only bills typed with the number of a form printed outside the
// system, so the server queues the others when their document is issued, that is when SEFAZ
// authorises the CT-e (cte/server) or the paper form comes out of the printer (billoflading/server),
// inside that method's transaction.

#include "appserver/db/Database.h"
#include "platform/data/Provider.h"

namespace cv::invoices::server {

// Rules: a bill whose entry unticked "Disponibilizar para Faturamento" (DisponibilizarFaturamento
// "NAO") is never queued; neither one an invoice holds (a "FATURADO" link) nor one grouped into
// another bill, which is billed in its place. A bill already queued keeps its row and its block
// code: a repeated answer makes no second row and never frees a blocked bill. True when queued now.
inline bool DisponibilizaParaFaturamento(db::Connection &c, const QString &filialLancamento, const QString &controle)
{
    const data::Params chave{{QStringLiteral("FilialLancamento"), filialLancamento.trimmed()},
                             {QStringLiteral("Controle"), controle.trimmed()}};
    const data::DataPacket lido = c.query(
        QStringLiteral("Select Coalesce(C.DisponibilizarFaturamento, 'SIM'), "
                       "(Select Count(*) from ContaReceberConhecimento V where V.FilialLancamento=C.FilialLancamento and "
                       "V.Controle=C.Controle and Coalesce(V.Situacao, 'FATURADO')='FATURADO'), "
                       "(Select Count(*) from ConhecimentoGrupo G where G.FilialLancamentoAntigo=C.FilialLancamento and "
                       "G.ControleAntigo=C.Controle) "
                       "from CONHECIMENTO C where C.FilialLancamento=:FilialLancamento and C.Controle=:Controle"),
        chave);
    if (lido.rows.isEmpty())
        return false;
    const data::Row &r = lido.rows.first();
    if (r.value(0).toString().trimmed() == QLatin1String("NAO") || r.value(1).toInt() > 0 || r.value(2).toInt() > 0)
        return false;
    return c.exec(QStringLiteral("INSERT INTO ConhecimentoAFaturar (FilialLancamento, Controle, CodigoDeBloqueio) "
                                 "VALUES (:FilialLancamento, :Controle, '001') ON CONFLICT (FilialLancamento, Controle) DO NOTHING"),
                  chave)
           > 0;
}

} // namespace cv::invoices::server
