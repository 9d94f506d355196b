#pragma once
// The commission road on the financial server: the one selection of the commission screens,
// the receipt with the payable that pays it, its print marking and its cancellation, and the
// renumbering of the clients' codes. Each routine runs in the caller's transaction and refuses
// by throwing data::RemoteError with the message the user sees (nothing written then).

#include "sales/commissions/RegrasDeComissao.h"

#include "platform/data/Provider.h"

#include <QDateTime>
#include <QString>

namespace cv::db { class Connection; }

namespace cv::sales::server {

// One invoice's key, to re-select only it.
struct ChaveDaFatura {
    QString empresa, fatura, serie;
};

struct SelecaoMontada {
    QString sql;
    data::Params params;
};

// The selection's text and its bound values; `filialDaSessao` gives the series "F" + branch when
// the series are to be chosen and none was. With `so` set, only that invoice and no period.
SelecaoMontada montaSelecao(const QString &variante, const OpcoesDaSelecao &o, const QString &filialDaSessao,
                            const ChaveDaFatura *so = nullptr);

struct QuemEmite {
    QString login, filial;
    QDateTime agora;
};

struct PedidoDeRecibo {
    QString filialDoVendedor, vendedor;
    double comissaoMostrada = 0;
    data::DataPacket faturas;   // the screen's rows: those deleted absent, those already paid marked
};

// Answers the new receipt's number.
QString geraRecibo(db::Connection &c, const PedidoDeRecibo &p, const QuemEmite &quem);
// Whether the receipt of the session's branch exists and is not cancelled.
bool podeImprimir(db::Connection &c, const QString &filialDaSessao, const QString &filial, const QString &numero);
// "DOCUMENTO IMPRESSO" for a receipt still waiting; a printed one stays as it is.
bool marcaImpresso(db::Connection &c, const QString &filialDaSessao, const QString &filial, const QString &numero);
bool cancelaRecibo(db::Connection &c, const QuemEmite &quem, const QString &filial, const QString &numero);

} // namespace cv::sales::server
