#pragma once
// The charge of a shipper for a delivery list: one new bill of lading over the list's bills the
// client pays, on the operational identity (FaturamentoPorRE).

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace cv::db { class Connection; }

namespace cv::billing::server {

struct CobrancaDaRelacao {
    QString filial, serie, relacao;   // the list
    QString cliente;                  // the CNPJ of the client, as stored
    QString cnpjDaFilial;             // must be the issuing branch's CNPJ
    double desconto = 0;              // percentage
    QString filialQueEmite;
};

struct AutorDaCobranca {
    QString login, filial;
    QDateTime agora;
};

// True, or the text of the reason nothing was written.
QVariant faturaRelacaoDeEntrega(db::Connection &c, const CobrancaDaRelacao &r, const AutorDaCobranca &autor);

} // namespace cv::billing::server
