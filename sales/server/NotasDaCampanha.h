#pragma once
// The later steps of a campaign on the sales server, each in the caller's transaction: its
// stores' outgoing invoices generated, a released campaign opened again for change, an invoice
// generation undone while none of its invoices was printed, and two campaigns joined.

#include "appserver/db/Database.h"
#include "sales/server/MateriaisDaCampanha.h"

namespace cv::sales::server {

// False with the reason the screen shows; nothing written then.
struct ResultadoDaCampanha {
    bool ok = false;
    QString motivo;
};

// What the invoice screen sends: the listed store rows (Filial, CodigoDaCampanha,
// CodigoDaBandeira, CnpjDestinatario of each), the state it claims for the session's branch,
// the series, the CFOP code and the remark.
struct PedidoDeNotas {
    data::DataPacket lojas;
    QString uf, serie, cfop, observacao;
};
ResultadoDaCampanha geraNotasDaCampanha(db::Connection &c, const PedidoDeNotas &pedido, const QuemMovimenta &quem);

ResultadoDaCampanha abreCampanha(db::Connection &c, const QString &codigoDaCampanha, const QuemMovimenta &quem);
ResultadoDaCampanha reativaCampanha(db::Connection &c, const QString &codigoDaCampanha, const QuemMovimenta &quem);

// AgruparCampanha: `juntada` joins `receptora`, both of the session's branch; false with the
// reason when they may not be joined.
ResultadoDaCampanha agrupaCampanhas(db::Connection &c, const QString &juntada, const QString &receptora, const QuemMovimenta &quem);

// RegistraImpressaoDeProtocolo: the session's user printed the protocols of the session branch's
// campaign; false when there is no such campaign.
bool registraImpressaoDeProtocolo(db::Connection &c, const QString &codigoDaCampanha, const QuemMovimenta &quem);

// The demo's output CFOP for the campaign invoices. Idempotent.
void semeiaCfopDasNotas(db::Connection &c);

} // namespace cv::sales::server
